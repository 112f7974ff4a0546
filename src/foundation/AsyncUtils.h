#pragma once

#include "engine/scene/Component.h"

/// Hosts the routines that must outlive the object that asks for them. All its times are scaled. The functions that
/// give a `Routine` start nothing until that routine is started or awaited.
class AsyncUtils final : public Component {
public:
    /// Calls `action` after `secs`, unless a scene is loaded first.
    RoutineHandle DelayedAction(Callback<> action, float secs);
    Routine CoDelayedAction(Callback<> action, float secs);
    static Routine CoActionAfterTime(Callback<> action, float secs);

    /// Calls `action` at the end of *this* frame, after drawing.
    void DoNextFrame(Callback<> action);
    Routine CoDoNextFrame(Callback<> action);

    Routine StartRoutineWithCallback(Routine routine, Callback<> callback);
    /// Runs them side by side, and ends when all have.
    Routine CoStartRoutinesParallel(std::vector<Routine> routines);
    template <std::same_as<Routine>... Routines>
    Routine CoStartRoutinesParallel(Routines... routines)
    {
        std::vector<Routine> all;
        (all.push_back(std::move(routines)), ...);
        return CoStartRoutinesParallel(std::move(all));
    }
    Routine CoStartRoutinesSeries(std::vector<Routine> routines);

    Routine WaitWhileWithTimeout(std::function<bool()> predicate, float timeout);
    /// A routine that takes too long is cut off where it stands.
    Routine StartRoutineWithTimeout(Routine routine, float timeOutSecs);

    void OnCreate() override;

private:
    void AbortDelayedActions();

    std::vector<RoutineHandle> delayedRoutines;
    std::vector<RoutineHandle> delayedWaiters;
    std::vector<RoutineHandle> aborting;
};
