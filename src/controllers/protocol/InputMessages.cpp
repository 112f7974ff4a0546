/*
 * Hands the fields of the input records to a codec, in the same order for reading and writing.
 * Most fields travel in both forms, but the motion vectors and the type of an all-at-once action
 * are shown to binary codecs only. A record read from JSON therefore keeps whatever those members
 * held before.
 */
#include "controllers/protocol/InputMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgEvtWheelSpun::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("timestamp", timestamp);
    codec.Field("pressed", pressed);
    codec.Field("delta", delta);
}

void MsgEvtSpringManipulated::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("pressing", pressing);
    codec.Field("justPressed", justPressed);
    codec.Field("justReleased", justReleased);
    codec.Field("compression", compression);
}

void MsgEvtAccelGyroChanged::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("timestamp", timestamp);
    // The JSON writer stores one value per name, so the coordinates of a vector would overwrite
    // each other there.
    if (codec.isBinary()) {
        codec.Field("attitude", attitude);
        codec.Field("acceleration", acceleration);
    }
    codec.Field("magneticHeading", magneticHeading);
    codec.Field("supportsGyro", supportsGyro);
    codec.Field("portrait", portrait);
}

void MsgEvtTapChanged::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("status", status);
    codec.Field("justPressed", justPressed);
}

void MsgEvtAccelGyroTurned::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("direction", direction);
}

void MsgEvtAccelGyroAngularVelocityChanged::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    // Reading JSON rounds half to even, so 2.5 arrives as 2 and 3.5 as 4, and a number outside the
    // range of int is rejected. The binary codecs handle it as an ordinary float.
    codec.WholeOnTheWeb("angularVelocityAverage", angularVelocityAverage);
}

void MsgEvtSwipeMoved::Describe(FieldCodec& codec)
{
    codec.Field("controlIndex", controlIndex);
    codec.Field("seqNumber", seqNumber);
    codec.Field("direction", direction);
}

void MsgShowPlayerIndicators::Describe(FieldCodec& codec)
{
    codec.Field("controlID", controlID);
    codec.Field("status", status);
}

void MsgEvtAllAtOnceAction::Describe(FieldCodec& codec)
{
    // `GoToMenu` is the highest number accepted; an enumerator added after it has to be named
    // here, or the codec rejects it.
    if (codec.isBinary())
        codec.Enumerator("type", type, AllAtOnceType::GoToMenu);
    codec.Field("status", status);
}
