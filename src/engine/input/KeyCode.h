#pragma once

#include "engine/core/EnumNames.h"

/// A key of the host's keyboard or a button of a pad. Keys that type something have its lower-case ASCII code.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // clang-format off
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    UpArrow = 128,
    DownArrow,
    LeftArrow,
    RightArrow,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
};

template <>
inline constexpr int kLargestEnumerator<KeyCode> = static_cast<int>(KeyCode::Keypad9);

inline constexpr int kPadCount = 8;
inline constexpr int kButtonsPerPad = 20;

/// That button on whichever pad.
constexpr KeyCode AnyPadButton(int button)
{
    return static_cast<KeyCode>(330 + button);
}
constexpr KeyCode PadButton(int pad, int button)
{
    return static_cast<KeyCode>(350 + kButtonsPerPad * pad + button);
}

/// Sticks go from -1 (left, up) to 1, triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kAxesPerPad = 6;
