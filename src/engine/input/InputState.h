#pragma once

#include "engine/input/Input.h"

#include <bitset>
#include <vector>

/// A row of buttons. A press and release within one frame shows as both edges.
template <std::size_t count>
class Buttons {
public:
    bool wentDown(int button) const { return Has(button) && pressed[button]; }
    bool wentUp(int button) const { return Has(button) && released[button]; }
    bool isHeld(int button) const { return Has(button) && held[button]; }

    void Set(int button, bool down)
    {
        if (!Has(button) || held[button] == down)
            return;
        held[button] = down;
        (down ? pressed : released)[button] = true;
    }

    void ForgetEdges()
    {
        pressed.reset();
        released.reset();
    }

private:
    static bool Has(int button) { return button > -1 && button < static_cast<int>(count); }

    std::bitset<count> held, pressed, released;
};

/// Everything that the host's devices say at one moment.
struct InputState {
    Buttons<static_cast<std::size_t>(PadButton(kPadCount, 0))> keys;
    Buttons<3> pointerButtons;
    Vec2 pointerPosition;
    std::array<std::string, kPadCount> padNames;
    std::array<std::array<float, kAxesPerPad>, kPadCount> padAxes{};
    std::vector<Touch> touches;
    Vec3 acceleration;
    Quat attitude;
};
