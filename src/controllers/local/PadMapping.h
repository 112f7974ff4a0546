// How the two families of pads number their buttons.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/input/KeyCode.h"

#include <map>

enum class XboxButton { A, B, X, Y, LB, RB, BACK, START, LeftStickClick, RightStickClick };
enum class Ds4Button {
    SQUARE,
    CROSS,
    CIRCLE,
    TRIANGLE,
    L1,
    R1,
    L2,
    R2,
    SHARE,
    OPTIONS,
    L3,
    R3,
    PS,
    PadPress,
    UP,
    RIGHT,
    DOWN,
    LEFT
};

template <class Button, LogLevel missingLevel>
class PadMapping {
public:
    using Buttons = Button;

    /// Comes before any question about one joystick.
    static void Init();
    /// On whichever joystick.
    static KeyCode GetKeyCodeOfButton(Buttons button) { return AnyPadButton(static_cast<int>(button)); }
    /// `KeyCode::None`, with a line in the log, when that joystick has no such button.
    static KeyCode GetKeyCodeOfButton(int joystickIdx, Buttons button);
    /// The button of exactly that name.
    static std::optional<Buttons> Parse(std::string_view name);

private:
    static inline PerRun<std::array<std::map<Buttons, KeyCode>, kPadCount>> _buttonsByKeycode;
};

using XBOXPadMapping = PadMapping<XboxButton, LogLevel::Warning>;
using DS4PadMapping = PadMapping<Ds4Button, LogLevel::Error>;
