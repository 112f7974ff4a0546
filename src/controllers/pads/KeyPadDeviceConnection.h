#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/pads/Joystick.h"
#include "controllers/protocol/InputMessages.h"

#include <functional>

/// The session of a player who holds a game pad. Nothing is ever sent to it: it is polled each frame, and answers with
/// the records that a phone would send.
class KeyPadDeviceConnection final : public DeviceConnection,
                                     public std::enable_shared_from_this<KeyPadDeviceConnection> {
public:
    using OnPress = std::function<void(const DevicePtr&)>;
    using OnHold = std::function<void(const DevicePtr&, bool /*isHeld*/)>;
    template <class Record>
    using OnRecord = std::function<void(const Record&)>;

    KeyPadDeviceConnection(int playerIndex, int deviceId, std::shared_ptr<Joystick> joystick,
                           std::shared_ptr<Texture> profilePhoto);

    std::string connectionID() const override { return std::to_string(joystick->index); }
    bool IsButtonDown(InputAction action) override { return joystick->IsButtonDown(action); }
    bool IsAxisDown(Axis axis, AxisState state) override { return joystick->IsAxisDown(axis, state); }

    void ProcessPause(const OnPress& callback) { ProcessPress(InputAction::Pause, callback); }
    void ProcessZupletSelection(const OnPress& callback) { ProcessPress(InputAction::Accept, callback); }
    void ProcessReady(const OnPress& callback) { ProcessPress(InputAction::Accept, callback); }
    void ProcessInputAllAtOnce(const OnHold& callback) { ProcessHold(InputAction::AllAtOnce, callback); }
    void ProcessShowIndicators(const OnHold& callback) { ProcessHold(InputAction::ShowIndicators, callback); }

    void ProcessTap(const OnRecord<MsgEvtTapChanged>& callback);
    void ProcessSpring(const OnRecord<MsgEvtSpringManipulated>& callback);
    /// A record for each wheel in every frame, turned or not.
    void ProcessSpin(const OnRecord<MsgEvtWheelSpun>& callback);
    void ProcessAcceleration(const OnRecord<MsgEvtAccelGyroTurned>& callback);
    void ProcessAngularVelocity(const OnRecord<MsgEvtAccelGyroAngularVelocityChanged>& callback);

    /// "L" or "R": the hand that works that control.
    std::string GetInputSide(int controlIndex) const;

    std::shared_ptr<Joystick> joystick;

private:
    enum class Hand { Either, Left, Right };

    struct HeldControl {
        std::int16_t index;
        Hand hand;
    };

    /// One pull of a trigger.
    struct Stroke {
        std::optional<MsgEvtSpringManipulated> Follow(float trigger);

        float lastSpringValue = 0;
        double lastRelease = 0;  // game seconds
        bool ft = true;          // the next press is its first
    };

    /// The seconds after a release in which the trigger, on its way back, is not read.
    static constexpr float timeRange = 0.2f;

    /// It holds two controls of one kind, one for each hand.
    bool isSplit() const { return roles.size() >= 2 && roles[0].widgetType == roles[1].widgetType; }
    std::vector<HeldControl> ControlsOf(WidgetType type) const;

    void ProcessPress(InputAction action, const OnPress& callback);
    void ProcessHold(InputAction action, const OnHold& callback);
    bool WentDown(Hand hand, InputAction left, InputAction right) const;
    float TriggerOf(Hand hand) const;
    Vec2 StickOf(Hand hand) const;

    // By control index.
    std::map<int, Stroke> strokes;
    std::map<int, Vec2> lastVector;
};
