#pragma once

#include <cstdint>

/// The clocks, in seconds, as latched at the start of the frame.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled time since the last frame; inside a physics step, the step.
float delta();
float unscaledDelta();
/// Scaled time since the start of the process.
double now();
/// Real time since the start of the process.
double unscaledNow();
std::int64_t frame();

float scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// A longer frame counts as this long in scaled time.
float maxDelta();
void SetMaxDelta(float seconds);

bool isInPhysicsStep();
/// How far the frame lies between the last physics step and the next, 0 to 1.
float physicsBlend();
/// The hour of the local clock, 0 to 23.
int localHour();

}  // namespace Time
