#pragma once

#include "controllers/local/InputAction.h"

namespace Vantor::RizadirUvovi::InputMapping {
class InputMap;
}
using Vantor::RizadirUvovi::InputMapping::InputMap;

/// A source of the host's own input. Down and Up tell of a change in this frame, Pressed of what is held now.
/// `T` is the implementing class.
template <class T>
class IInput {
public:
    virtual ~IInput() = default;

    virtual void Init(const InputMap& inputMap) = 0;
    virtual bool IsButtonDown(InputAction action) const = 0;
    virtual bool IsButtonDown(InputAction action, int joystickIdx) const = 0;
    virtual bool IsButtonUp(InputAction action) const = 0;
    virtual bool IsButtonUp(InputAction action, int joystickIdx) const = 0;
    virtual bool IsButtonPressed(InputAction action) const = 0;
    virtual bool IsButtonPressed(InputAction action, int joystickIdx) const = 0;
    virtual float GetAxis(Axis axis) const = 0;
    virtual float GetAxis(Axis axis, int joystickIdx) const = 0;
    virtual bool IsInitialized() const = 0;
};
