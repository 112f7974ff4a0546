#pragma once

#include <cstdint>
#include <string>

enum class JoystickVendor : std::uint8_t { UNKNOWN, XBOX, PS4 };

/// A game pad that is plugged into the host.
struct Joystick {
    std::string name;
    int index = 0;
    JoystickVendor vendor = JoystickVendor::UNKNOWN;
};
