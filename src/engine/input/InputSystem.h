#pragma once

#include "engine/input/InputState.h"
#include "engine/scene/Engine.h"

class WindowEvents;

/// Gathers what the window's events or a test report, and shows it through `Input` from the next frame on.
/// A host with a window must create it, since it also answers the close button and Ctrl+Q.
class InputSystem final : public System {
public:
    InputSystem();
    ~InputSystem() override;

    void SetKey(KeyCode key, bool down);
    void SetPointerPosition(Vec2 position) { pending.pointerPosition = position; }
    void SetPointerButton(int button, bool down) { pending.pointerButtons.Set(button, down); }
    /// An empty name detaches the pad and lets go of all that it held.
    void SetPadName(int pad, std::string name);
    void SetPadButton(int pad, int button, bool down);
    void SetPadAxis(int pad, PadAxis axis, float value);
    /// A finger that is not reported again stays where it is, until it ends.
    void SetTouch(Touch touch);
    void SetAcceleration(Vec3 acceleration) { pending.acceleration = acceleration; }
    void SetAttitude(Quat attitude) { pending.attitude = attitude; }

    void BeginFrame() override;
    const InputState& state() const { return latched; }

    bool isCursorVisible = true;
    bool touchActsAsPointer = false;
    bool isGyroscopeEnabled = false;

private:
    void AgeTouches();

    InputState pending;
    InputState latched;
    std::unique_ptr<WindowEvents> windowEvents;
};
