#pragma once

#include <cstdint>

/// An action that happens only while every player asks for it.
enum class AllAtOnceType : std::int16_t { KillZuplets, TimeFaster, ContinuePlaying, GoToMenu };
