/*
 * Reads one pad through tables that the constructor builds: the pad's name decides the vendor, and
 * the vendor decides the button mapping and the axis names. Queries look up an action or axis and
 * pass the result to `Input`. `IsAxisDown` also remembers its last answer, and `CheckTrigger` may
 * later exchange two axis entries.
 */
#include "controllers/pads/Joystick.h"

#include "controllers/local/InputManager.h"
#include "controllers/local/InputMap.h"
#include "engine/input/Input.h"
#include "engine/input/PadLayout.h"

// `vendor` reads the member `name`, as the parameter has been moved from. This needs `name` to be
// declared before `vendor`.
Joystick::Joystick(std::string name, int index)
    : name(std::move(name)), index(index),
      vendor(PadLayoutOf(this->name) == PadLayout::Xbox ? JoystickVendor::XBOX : JoystickVendor::PS4)
{
    if (vendor == JoystickVendor::XBOX)
        MapButtons<XBOXPadMapping>();
    else
        MapButtons<DS4PadMapping>();
    MapAxes();
}

template <class Mapping>
void Joystick::MapButtons()
{
    Mapping::Init();
    // `InputManager::instance` and its input map must exist before a joystick is built.
    for (const auto& row : InputManager::instance->_inputMap->_inputs)
        if (const auto button = Mapping::Parse(vendor == JoystickVendor::XBOX ? row.xbox : row.ps4))
            buttonsMap[row._action] = Mapping::GetKeyCodeOfButton(index, *button);
}

void Joystick::MapAxes()
{
    // Slots count from 0 and axis names from 1: index 0 gives a name ending in `_WINDOWS_J1`.
    for (const Axis axis :
         {Axis::Trigger_L, Axis::Trigger_R, Axis::Horizontal_L, Axis::Horizontal_R, Axis::Vertical_L, Axis::Vertical_R})
        axisMap[axis] = fmt::format("{}_{}_WINDOWS_J{}", EnumName(axis), EnumName(vendor), index + 1);
    // These are copies, so the plain axes mean the left stick.
    axisMap[Axis::Horizontal] = axisMap[Axis::Horizontal_L];
    axisMap[Axis::Vertical] = axisMap[Axis::Vertical_L];
}

bool Joystick::IsButtonDown(InputAction action) const
{
    return buttonsMap.contains(action) && Input::KeyDown(buttonsMap.at(action));
}

bool Joystick::IsButtonUp(InputAction action) const
{
    return buttonsMap.contains(action) && Input::KeyUp(buttonsMap.at(action));
}

bool Joystick::IsButtonPressed(InputAction action) const
{
    return buttonsMap.contains(action) && Input::KeyHeld(buttonsMap.at(action));
}

float Joystick::GetAxis(Axis axis) const
{
    if (!axisMap.contains(axis))
        return 0;
    const float value = Input::NamedAxis(axisMap.at(axis));
    const bool restsAtMinusOne = vendor == JoystickVendor::PS4 && (axis == Axis::Trigger_L || axis == Axis::Trigger_R);
    // Moves -1..1 to 0..1: a raw 0, half way, becomes 0.5.
    return restsAtMinusOne ? (value + 1) * 0.5f : value;
}

bool Joystick::IsAxisDown(Axis axis, AxisState state)
{
    // Rounding sets the switching point about half way: 0.4 still counts as the middle, 0.6 as a
    // side.
    const int side = RoundToInt(GetAxis(axis));
    const bool isThere = (state == AxisState::Positive && side < 0) || (state == AxisState::Negative && side > 0);
    // Stored at each call, separately for each axis and side, so a stick that is held over answers
    // true only once.
    const bool wasThere = std::exchange(axisDown[axis][state], isThere);
    return isThere && !wasThere;
}

void Joystick::CheckTrigger()
{
    // At rest a trigger reads about -1 and a stick about 0, so a raw value above -0.5 shows that
    // this entry reads the stick.
    if (vendor == JoystickVendor::PS4 && Input::NamedAxis(axisMap[Axis::Trigger_R]) > -0.5f)
        std::swap(axisMap[Axis::Trigger_R], axisMap[Axis::Vertical_R]);
}
