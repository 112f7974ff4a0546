#pragma once

#include "controllers/local/InputAction.h"
#include "engine/input/KeyCode.h"

#include <map>
#include <string>

enum class JoystickVendor : std::uint8_t { UNKNOWN, XBOX, PS4 };

/// A game pad that is plugged into the host. An action that the input map lacks is never pressed.
class Joystick {
public:
    /// `index` is the pad's slot among `Input::padNames`.
    Joystick(std::string name, int index);

    bool IsButtonDown(InputAction action) const;
    bool IsButtonUp(InputAction action) const;
    bool IsButtonPressed(InputAction action) const;
    /// A stick runs from -1 (right, up) to 1, and a trigger from 0 to 1.
    float GetAxis(Axis axis) const;
    /// The stick has swung to that side since the last such question. `Positive` is right or up.
    bool IsAxisDown(Axis axis, AxisState state);
    /// Some drivers swap a PS4 pad's right trigger with its right stick. Call this while the pad is at rest.
    void CheckTrigger();

    const std::string name;
    const int index;
    const JoystickVendor vendor;

private:
    template <class Mapping>
    void MapButtons();
    void MapAxes();

    std::map<InputAction, KeyCode> buttonsMap;
    std::map<Axis, std::string> axisMap;
    std::map<Axis, std::map<AxisState, bool>> axisDown;
};
