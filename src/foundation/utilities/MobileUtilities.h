#pragma once

#include "engine/device/Vibrator.h"

/// Shakes the host, where it has a motor to do that with.
namespace MobileUtilities {

/// Milliseconds off and on in turn; `repeat` is the index to loop from, or -1.
inline void Vibrate(std::span<const std::int64_t> pattern, int repeat)
{
    Engine::Get<Vibrator>().Vibrate(pattern, repeat);
}
/// Single pulses are switched off.
inline void Vibrate(std::int64_t /*milliseconds*/) {}

}  // namespace MobileUtilities
