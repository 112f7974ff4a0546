// What players do with the widgets of a level. The records go on unchanged to the traps.
// `controlIndex` is the level control that the widget works; `seqNumber` counts the messages for that control.
#pragma once

#include "controllers/protocol/AllAtOnceType.h"
#include "controllers/protocol/Message.h"
#include "engine/math/Vector.h"

struct MsgEvtWheelSpun : Message<MsgTypes::WheelSpun> {
    void Describe(FieldCodec& codec) override;

    // The JSON reader checks only that the number fits 16 bits, so the default -1 passes as well.
    std::int16_t controlIndex = -1;
    // The JSON reader rejects a count above 32767 instead of wrapping it, so a sender has to stay
    // within 16 bits.
    std::int16_t seqNumber = 0;
    float timestamp = 0;  // seconds on the controller's clock
    bool pressed = false;
    float delta = 0;  // degrees
};

struct MsgEvtSpringManipulated : Message<MsgTypes::SpringManipulated> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    bool pressing = false;
    bool justPressed = false;
    // Starts true, unlike the other flags, so a default record describes a spring that has just
    // been released.
    bool justReleased = true;
    float compression = 0;
};

struct MsgEvtAccelGyroChanged : Message<MsgTypes::AccelGyroChanged> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    float timestamp = 0;
    // Like `acceleration`, keeps its earlier value when the record is read from JSON.
    Vec4 attitude;
    Vec3 acceleration;
    float magneticHeading = 0;
    bool supportsGyro = false;
    bool portrait = false;
};

struct MsgEvtTapChanged : Message<MsgTypes::TapChanged> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    bool status = false;
    bool justPressed = false;
};

struct MsgEvtAccelGyroTurned : Message<MsgTypes::AccelGyroTurned> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    // A full int, whereas `MsgEvtSwipeMoved` carries its direction in 16 bits. Changing either
    // type selects another codec overload and with it another accepted range.
    int direction = 0;
};

struct MsgEvtAccelGyroAngularVelocityChanged : Message<MsgTypes::AccelGyroAngularVelocityChanged> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    // Holds a whole number after a JSON read, since the reader rounds it.
    float angularVelocityAverage = 0;
};

// The id is `SwipeChanged`, though the type says moved, so match on `id` rather than on the type's
// name.
struct MsgEvtSwipeMoved : Message<MsgTypes::SwipeChanged> {
    void Describe(FieldCodec& codec) override;

    std::int16_t controlIndex = -1;
    std::int16_t seqNumber = 0;
    std::int16_t direction = 0;
};

struct MsgShowPlayerIndicators : Message<MsgTypes::ShowPlayerIndicators> {
    void Describe(FieldCodec& codec) override;

    // An int under its own name, unlike the 16-bit `controlIndex` of the other records, so the
    // JSON member differs too.
    int controlID = 0;
    bool status = false;
};

struct MsgEvtAllAtOnceAction : Message<MsgTypes::AllAtOnce> {
    // Needed because the other constructor suppresses the implicit one, and `ReadJson` creates an
    // empty record before it fills it.
    MsgEvtAllAtOnceAction() = default;
    MsgEvtAllAtOnceAction(AllAtOnceType type, bool status) : type(type), status(status) {}

    void Describe(FieldCodec& codec) override;

    // Not part of the JSON form: a new record read from the web keeps `KillZuplets` whatever the
    // sender had set.
    AllAtOnceType type = AllAtOnceType::KillZuplets;
    bool status = false;
};
