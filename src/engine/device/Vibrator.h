#pragma once

#include "engine/scene/Engine.h"

#include <cstdint>
#include <span>

/// The host's own vibration motor. A desktop has none, so this one keeps still; a port to a device that has one adds a
/// subclass with `Engine::Add<Vibrator>`.
class Vibrator : public System {
public:
    /// Milliseconds off and on in turn. `repeat` is the index to loop from, or -1 to play the pattern once.
    virtual void Vibrate(std::span<const std::int64_t> /*pattern*/, int /*repeat*/) {}
};
