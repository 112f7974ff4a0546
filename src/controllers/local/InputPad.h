/*
 * Declares an input source in which the overloads with an index do the work and those without one
 * pass on `FirstPad()`. With no pad mapped that index is -1: buttons are then answered by the
 * keyboard alone, and axes read 0. All answers come from the tables that `Init` fills.
 */
#pragma once

#include "controllers/local/IInput.h"
#include "engine/input/Input.h"

#include <map>
#include <optional>

/// Game pads and the keyboard as an input source. A question without a joystick index goes to the first pad found.
class InputPad final : public IInput<InputPad> {
public:
    enum class Type : std::uint8_t { XBOX, PS4 };

    /// Maps the pads that are attached at this moment.
    void Init(const InputMap& inputMap) override;
    // True even before `Init`: the tables are empty then, and give false and 0.
    bool IsInitialized() const override { return true; }

    bool IsButtonDown(InputAction action, int joystickIdx) const override
    {
        return Test(Input::KeyDown, action, joystickIdx);
    }
    bool IsButtonUp(InputAction action, int joystickIdx) const override
    {
        return Test(Input::KeyUp, action, joystickIdx);
    }
    bool IsButtonPressed(InputAction action, int joystickIdx) const override
    {
        return Test(Input::KeyHeld, action, joystickIdx);
    }
    float GetAxis(Axis axis, int joystickIdx) const override;

    bool IsButtonDown(InputAction action) const override { return IsButtonDown(action, FirstPad()); }
    bool IsButtonUp(InputAction action) const override { return IsButtonUp(action, FirstPad()); }
    bool IsButtonPressed(InputAction action) const override { return IsButtonPressed(action, FirstPad()); }
    float GetAxis(Axis axis) const override { return GetAxis(axis, FirstPad()); }

private:
    using KeyTable = std::map<InputAction, KeyCode>;

    void MapPad(int joystickIdx, Type type, const InputMap& inputMap);
    bool HasPad(int joystickIdx) const;
    int FirstPad() const;
    bool Test(bool (*keyTest)(KeyCode), InputAction action, int joystickIdx) const;

    // By slot. An empty optional means no pad, while an empty table means a pad with no mapped
    // button.
    std::array<std::optional<KeyTable>, kPadCount> _padButtonsMap;
    KeyTable _keyButtonsMap;
    // Views do not own their text, so only names that outlive this object may be stored; `MapPad`
    // uses string literals.
    std::array<std::map<Axis, std::string_view>, kPadCount> _axisMap;
};
