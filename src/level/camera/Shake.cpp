/*
 * Jitters the object around a remembered rest position. DoShake turns away requests that may not
 * run, settles a running shake and starts the routine; its end, a takeover and deactivation all go
 * through Settle, which puts the object back.
 */
#include "level/camera/Shake.h"

#include "engine/core/Random.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "level/camera/CameraInterpolator.h"

template <class T>
bool Shake::CheckInterpolator() const
{
    const Ref<T> interpolator = GetComponent<T>();
    return !interpolator || !interpolator->interpolating();
}

void Shake::DoShake(TShakeParams parameters, int priority)
{
    if (!CheckInterpolator<PositionInterpolator>() || !CheckInterpolator<CameraInterpolator>() ||
        (_shaking && _currShakePriority >= priority) || !object().activeInHierarchy())
        return;
    // A shake that is taken over must not leave its offset behind.
    Settle();
    StopAllRoutines();
    restPosition = object().localPosition();
    _shaking = true;
    StartRoutine(CoDoShake(parameters, priority));
}

void Shake::OnDeactivate()
{
    Settle();
}

Routine Shake::CoDoShake(TShakeParams parameters, int priority)
{
    _currShakePriority = priority;
    // A duration of zero goes straight to Settle, so it is never divided by.
    for (float elapsed = 0; elapsed < parameters.duration;) {
        elapsed += Time::delta();
        // With a duration of 0.1, this is 0 up to 0.075 s and 0.5 at 0.0875 s, which halves the
        // reach.
        const float fadedInLastQuarter = Clamp01(elapsed / parameters.duration * 4 - 3);
        const float reach = (1 - fadedInLastQuarter) * parameters.magnitude;
        // Nothing rattles on while the game is paused.
        if (Time::delta() > 0) {
            RandomStream& random = Random::drawing();
            object().SetLocalPosition(restPosition + Vec3{random.Range(-reach, reach), random.Range(-reach, reach), 0});
        }
        co_await NextFrame();
    }
    Settle();
}

void Shake::Settle()
{
    // Clearing the flag here makes a second call harmless: it cannot move an object back to an
    // outdated rest position.
    if (std::exchange(_shaking, false))
        object().SetLocalPosition(restPosition);
}
