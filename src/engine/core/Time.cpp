/*
 * Advances the one game clock and answers the `Time` queries from it. `BeginFrame` adds a frame's
 * scaled time to `unsimulated`, which `TakePhysicsStep` then uses up one step at a time until it
 * returns false.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace {
Clock gameClock;
}

Clock& Clock::current()
{
    return gameClock;
}

void Clock::BeginFrame(double realSeconds)
{
    // Capped before scaling: with a cap of 0.1 and a scale of 2, a frame of 0.5 s counts as 0.2 s.
    // Unscaled time is not capped.
    const double scaled = std::min<double>(realSeconds, maxDelta) * scale;
    delta = static_cast<float>(scaled);
    unscaledDelta = static_cast<float>(realSeconds);
    now += scaled;
    unscaledNow += realSeconds;
    unsimulated += scaled;
    ++frame;
}

bool Clock::TakePhysicsStep()
{
    // Frames that add up to a step exactly must not miss it through rounding.
    constexpr double kSlack = 1e-9;
    if (unsimulated + kSlack < Time::kPhysicsStep)
        return false;
    unsimulated -= Time::kPhysicsStep;
    return true;
}

float Time::delta()
{
    return gameClock.isInPhysicsStep ? kPhysicsStep : gameClock.delta;
}
float Time::unscaledDelta()
{
    return gameClock.unscaledDelta;
}
double Time::now()
{
    return gameClock.now;
}
double Time::unscaledNow()
{
    return gameClock.unscaledNow;
}
std::int64_t Time::frame()
{
    return gameClock.frame;
}
float Time::scale()
{
    return gameClock.scale;
}
void Time::SetScale(float scale)
{
    gameClock.scale = std::max(0.0f, scale);
}
float Time::maxDelta()
{
    return gameClock.maxDelta;
}
void Time::SetMaxDelta(float seconds)
{
    gameClock.maxDelta = std::max(kPhysicsStep, seconds);
}
bool Time::isInPhysicsStep()
{
    return gameClock.isInPhysicsStep;
}
float Time::physicsBlend()
{
    // With 0.005 s left over, this is 0.25. The slack can leave the remainder just below 0, hence
    // the clamp.
    return std::clamp(static_cast<float>(gameClock.unsimulated) / kPhysicsStep, 0.0f, 1.0f);
}
int Time::localHour()
{
    return gameClock.localHour();
}
