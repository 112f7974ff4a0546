// The vocabulary that the host's own input and the game pads share.
#pragma once

#include <cstdint>

namespace Vantor::RizadirUvovi::InputMapping {

enum class InputAction : std::uint8_t {
    Accept,
    Back,
    Options,
    ResetLevel,
    NextLevel,
    VirusTestEvent1,
    Burundanga,
    HotSpot,
    Up,
    Down,
    Left,
    Right,
    DebugConsole,
    NetworkDebug,
    OptionsAlt,
    Tap_0,
    Tap_1,
    Slide_0,
    Slide_1,
    Gyro_R,
    Gyro_L,
    Elastic_R,
    Elastic_L,
    AllAtOnce,
    ShowIndicators,
    Pause,
};

// InputManager uses the numeric values of Horizontal and Vertical, 0 and 1, as indexes into arrays
// of two, so these must stay the first two entries.
enum class Axis : std::uint8_t {
    Horizontal,
    Vertical,
    Trigger_L,
    Trigger_R,
    Horizontal_L,
    Horizontal_R,
    Vertical_L,
    Vertical_R
};

// Idle must stay first: InputManager's arrays are value-initialised and so start out idle.
enum class AxisState { Idle, Positive, Negative };

}  // namespace Vantor::RizadirUvovi::InputMapping

using Vantor::RizadirUvovi::InputMapping::Axis;
using Vantor::RizadirUvovi::InputMapping::AxisState;
using Vantor::RizadirUvovi::InputMapping::InputAction;
