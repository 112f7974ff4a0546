/*
 * Keeps a static table from slot and button to key code for each kind of pad. `Init` fills it for
 * every slot, attached or not; a caller then turns a name into a button with `Parse`, and the
 * button into a key with `GetKeyCodeOfButton`.
 */
#include "controllers/local/PadMapping.h"

template <class Button, LogLevel missingLevel>
void PadMapping<Button, missingLevel>::Init()
{
    for (int joystick = 0; joystick < kPadCount; ++joystick)
        for (const Enumerator& button : Enumerators<Button>())
            (*_buttonsByKeycode)[joystick][static_cast<Button>(button.value)] = PadButton(joystick, button.value);
}

template <class Button, LogLevel missingLevel>
KeyCode PadMapping<Button, missingLevel>::GetKeyCodeOfButton(int joystickIdx, Button button)
{
    if (joystickIdx >= 0 && joystickIdx < kPadCount && (*_buttonsByKeycode)[joystickIdx].contains(button))
        return (*_buttonsByKeycode)[joystickIdx][button];

    const std::string_view name = EnumName(button);
    // Where `EnumName` gives an empty name, the button's number is logged instead.
    Log::Write(missingLevel, fmt::format("Joystick {} does not contain {}", joystickIdx,
                                         name.empty() ? std::to_string(static_cast<int>(button)) : std::string(name)));
    return KeyCode::None;
}

template <class Button, LogLevel missingLevel>
std::optional<Button> PadMapping<Button, missingLevel>::Parse(std::string_view name)
{
    const auto buttons = Enumerators<Button>();
    const auto found = std::ranges::find(buttons, name, &Enumerator::name);
    return found == buttons.end() ? std::nullopt : std::optional(static_cast<Button>(found->value));
}

// The member templates are defined in this source file, so other sources can link only to the
// kinds instantiated here.
template class PadMapping<XboxButton, LogLevel::Warning>;
template class PadMapping<Ds4Button, LogLevel::Error>;
