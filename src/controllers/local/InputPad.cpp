/*
 * Answers action and axis questions from tables for the keyboard and for up to `kPadCount` pads.
 * `Init` rebuilds them: one table of keys for the keyboard and, through `MapPad`, one of buttons
 * and one of axes for each named pad slot. Queries then only read these tables, so a pad plugged
 * in later stays unknown until `Init` runs again.
 */
#include "controllers/local/InputPad.h"

#include "controllers/local/InputMap.h"
#include "engine/input/PadLayout.h"

namespace {

constexpr int kNoPad = -1;

template <class Mapping>
void MapButtons(std::map<InputAction, KeyCode>& table, int joystickIdx, const InputMap& inputMap,
                std::string InputMap::ActionInput::*buttonName)
{
    // A name that `Parse` does not find leaves the action without an entry. Where two rows share
    // an action, the later one wins.
    for (const InputMap::ActionInput& input : inputMap._inputs)
        if (const auto button = Mapping::Parse(input.*buttonName))
            table[input._action] = Mapping::GetKeyCodeOfButton(joystickIdx, *button);
}

}  // namespace

void InputPad::Init(const InputMap& inputMap)
{
    *this = {};
    // Comes before `MapPad`, since `GetKeyCodeOfButton` looks keys up in the tables filled here.
    XBOXPadMapping::Init();
    DS4PadMapping::Init();
    for (const InputMap::ActionInput& input : inputMap._inputs)
        _keyButtonsMap[input._action] = input._keyCode;

    for (int i = 0; i < kPadCount; ++i) {
        const std::string& name = Input::padNames()[i];
        if (name.empty())
            continue;
        Log::Info("Pad '{} ({})' detected.", name, i);
        MapPad(i, PadLayoutOf(name) == PadLayout::Xbox ? Type::XBOX : Type::PS4, inputMap);
    }
}

void InputPad::MapPad(int joystickIdx, Type type, const InputMap& inputMap)
{
    // Emplaced even if no button gets mapped, because `HasPad` takes a filled optional as the sign
    // of a pad.
    KeyTable& buttons = _padButtonsMap[joystickIdx].emplace();
    if (type == Type::XBOX) {
        MapButtons<XBOXPadMapping>(buttons, joystickIdx, inputMap, &InputMap::ActionInput::xbox);
        _axisMap[joystickIdx] = {{Axis::Horizontal, "Horizontal"}, {Axis::Vertical, "Vertical"}};
    } else {
        MapButtons<DS4PadMapping>(buttons, joystickIdx, inputMap, &InputMap::ActionInput::ps4);
        _axisMap[joystickIdx] = {{Axis::Horizontal, "HorizontalDS4Pad"}, {Axis::Vertical, "VerticalDS4Pad"}};
    }
}

float InputPad::GetAxis(Axis axis, int joystickIdx) const
{
    // `HasPad` goes first because it checks the range: the index may be -1 from `FirstPad`.
    const bool isMapped = HasPad(joystickIdx) && _axisMap[joystickIdx].contains(axis);
    return isMapped ? Input::NamedAxis(_axisMap[joystickIdx].at(axis)) : 0;
}

bool InputPad::HasPad(int joystickIdx) const
{
    return joystickIdx >= 0 && joystickIdx < kPadCount && _padButtonsMap[joystickIdx];
}

int InputPad::FirstPad() const
{
    for (int i = 0; i < kPadCount; ++i)
        if (HasPad(i))
            return i;
    return kNoPad;
}

bool InputPad::Test(bool (*keyTest)(KeyCode), InputAction action, int joystickIdx) const
{
    const auto passes = [&](const KeyTable& table) { return table.contains(action) && keyTest(table.at(action)); };
    // The keyboard is asked whatever the index is, so keys still work with `kNoPad`.
    return (HasPad(joystickIdx) && passes(*_padButtonsMap[joystickIdx])) || passes(_keyButtonsMap);
}
