/*
 * Answers action queries from three shared tables: keys, screen quarters and tilts. Init fills
 * them from an InputMap and Deinit empties them for all instances at once. The down, up and held
 * queries differ only in the pointer state and key function they hand to IsTriggered. GetAxis uses
 * no table and reads the tilt directly.
 */
#include "controllers/local/InputDevice.h"

#include "controllers/local/InputMap.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

// Sideways acceleration, in g.
constexpr float kButtonTilt = 0.5f;
// Lower than the button threshold, so a tilt of 0.3 moves an axis but does not trigger a roll
// action.
constexpr float kAxisTilt = 0.25f;

bool IsRolledLeft()
{
    return Input::acceleration().x < -kButtonTilt;
}
bool IsRolledRight()
{
    return Input::acceleration().x > kButtonTilt;
}

}  // namespace

bool InputDevice::TQuadrant::Contains(Vec2 screenPoint) const
{
    // Points exactly on a middle line count as right or up. On a 1920 by 1080 screen, (100, 900)
    // is left and not down, hence UpLeft.
    const int halfWidth = Screen::width() / 2;
    const int halfHeight = Screen::height() / 2;
    return (screenPoint.x < static_cast<float>(halfWidth)) == _left &&
           (screenPoint.y < static_cast<float>(halfHeight)) == _down;
}

void InputDevice::Init(const InputMap& inputMap)
{
    // Entries are added to what the tables already hold. A later row overwrites an action only in
    // the tables it has a value for, so a row without a key leaves an earlier key in place.
    for (const InputMap::ActionInput& input : inputMap._inputs) {
        if (input._keyCode != KeyCode::None)
            (*_keysMap)[input._action] = input._keyCode;
        switch (input._deviceQuadrant) {
        case DeviceInput::None: break;
        case DeviceInput::UpLeftTap: (*_buttonsMap)[input._action] = UpLeft; break;
        case DeviceInput::UpRightTap: (*_buttonsMap)[input._action] = UpRight; break;
        case DeviceInput::DownLeftTap: (*_buttonsMap)[input._action] = DownLeft; break;
        case DeviceInput::DownRightTap: (*_buttonsMap)[input._action] = DownRight; break;
        // Stores the function rather than its result, so the tilt is measured when the action is
        // asked for.
        case DeviceInput::RollLeft: (*_accelerationMap)[input._action] = &IsRolledLeft; break;
        case DeviceInput::RollRight: (*_accelerationMap)[input._action] = &IsRolledRight; break;
        }
    }
    // Lets the pointer queries below cover touches as well as clicks.
    Input::SetTouchActsAsPointer(true);
}

void InputDevice::Deinit()
{
    _buttonsMap->clear();
    _accelerationMap->clear();
    _keysMap->clear();
}

bool InputDevice::IsButtonDown(InputAction action) const
{
    return IsTriggered(action, Input::PointerDown(), &Input::KeyDown);
}
bool InputDevice::IsButtonUp(InputAction action) const
{
    return IsTriggered(action, Input::PointerUp(), &Input::KeyUp);
}
bool InputDevice::IsButtonPressed(InputAction action) const
{
    return IsTriggered(action, Input::PointerHeld(), &Input::KeyHeld);
}

float InputDevice::GetAxis(Axis) const
{
    const float tilt = Input::acceleration().x;
    // The size of the tilt is lost: -0.3 gives -1, and 0.2 gives 0.
    return std::abs(tilt) >= kAxisTilt ? Sign(tilt) : 0;
}

bool InputDevice::IsTriggered(InputAction action, bool pointerCounts, bool (*keyCounts)(KeyCode))
{
    const bool hasQuadrant = _buttonsMap->contains(action);
    const bool hasTilt = _accelerationMap->contains(action);
    // Only reports the gap; a key mapped to the action is still tested below.
    if (!hasQuadrant && !hasTilt)
        Log::Error("Button '{}' is not mapped for device.", EnumName(action));
    if (_keysMap->contains(action) && keyCounts(_keysMap->at(action)))
        return true;
    // The flags come first in each condition because at() throws for an action that is not in the
    // table.
    return (hasQuadrant && pointerCounts && _buttonsMap->at(action).Contains(Input::pointerPosition())) ||
           (hasTilt && _accelerationMap->at(action)());
}
