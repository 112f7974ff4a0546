/*
 * Caps the engine's frame delta on creation, can stop time when it begins, and undoes both in its
 * first frame before destroying its object.
 */
#include "foundation/time/FirstFrameDeltaCorrector.h"

void FirstFrameDeltaCorrector::Describe(Fields<FirstFrameDeltaCorrector>& fields)
{
    fields.Add("_maximumDeltaTime", &FirstFrameDeltaCorrector::_maximumDeltaTime);
    fields.Add("_pauseUntilStabilize", &FirstFrameDeltaCorrector::_pauseUntilStabilize);
}

void FirstFrameDeltaCorrector::OnCreate()
{
    // Read before the cap replaces it, since OnFrame restores this value.
    defaultMaxDeltaTime = Time::maxDelta();
    Time::SetMaxDelta(_maximumDeltaTime);
    Log::Info("[FirstFrameDeltaCorrector] Correcting delta to {}", _maximumDeltaTime);
}

void FirstFrameDeltaCorrector::OnBegin()
{
    if (_pauseUntilStabilize) {
        defaultTimeScale = Time::scale();
        Time::SetScale(0);
    }
}

void FirstFrameDeltaCorrector::OnFrame()
{
    Log::Info("Time.deltaTime: {}", Time::delta());
    Time::SetMaxDelta(defaultMaxDeltaTime);
    // Only restored when OnBegin has saved it.
    if (_pauseUntilStabilize)
        Time::SetScale(defaultTimeScale);
    Destroy(object());
}
