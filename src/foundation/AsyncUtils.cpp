#include "foundation/AsyncUtils.h"

#include "engine/scene/Scenes.h"

void AsyncUtils::OnCreate()
{
    Scenes::onSceneLoaded().Subscribe(this, &AsyncUtils::AbortDelayedActions);
    // A level launches effects that end later by the dozen; the lists are kept from one scene to the next, and start
    // with room for a level's share, so that play does not grow them.
    constexpr std::size_t kRoom = 64;
    delayedRoutines.reserve(kRoom);
    delayedWaiters.reserve(kRoom);
    aborting.reserve(kRoom);
}

void AsyncUtils::AbortDelayedActions()
{
    // Stopped from a list of their own, which stopping cannot change; the emptied one keeps its storage.
    aborting.swap(delayedRoutines);
    for (const RoutineHandle& routine : aborting) {
        Log::Info("Aborting delayed actions because scene was changed.");
        routine.Stop();
    }
    aborting.clear();
    // These would wait for the stopped ones for the rest of the run.
    aborting.swap(delayedWaiters);
    for (const RoutineHandle& waiter : aborting)
        waiter.Stop();
    aborting.clear();
}

RoutineHandle AsyncUtils::DelayedAction(Callback<> action, float secs)
{
    const RoutineHandle waiter = StartRoutine(CoDelayedAction(std::move(action), secs));
    std::erase_if(delayedWaiters, [](const RoutineHandle& old) { return !old.isRunning(); });
    return delayedWaiters.emplace_back(waiter);
}

Routine AsyncUtils::CoDelayedAction(Callback<> action, float secs)
{
    const RoutineHandle wait = StartRoutine(CoActionAfterTime(std::move(action), secs));
    delayedRoutines.push_back(wait);
    co_await wait;
    std::erase(delayedRoutines, wait);
    co_await NextFrame();
}

Routine AsyncUtils::CoActionAfterTime(Callback<> action, float secs)
{
    co_await Seconds(secs);
    action();
    co_await NextFrame();
}

void AsyncUtils::DoNextFrame(Callback<> action)
{
    StartRoutine(CoDoNextFrame(std::move(action)));
}

Routine AsyncUtils::CoDoNextFrame(Callback<> action)
{
    co_await EndOfFrame();
    action();
    co_await NextFrame();
}

Routine AsyncUtils::StartRoutineWithCallback(Routine routine, Callback<> callback)
{
    co_await StartRoutine(std::move(routine));
    callback();
}

Routine AsyncUtils::CoStartRoutinesParallel(std::vector<Routine> routines)
{
    // Shared, because the routines go on when the one that waits for them is stopped.
    const auto routinesLeft = std::make_shared<std::size_t>(routines.size());
    for (Routine& routine : routines)
        StartRoutine(StartRoutineWithCallback(std::move(routine), [routinesLeft] { --*routinesLeft; }));
    co_await Until([&] { return *routinesLeft == 0; });
}

Routine AsyncUtils::CoStartRoutinesSeries(std::vector<Routine> routines)
{
    for (std::size_t i = 0; i < routines.size(); ++i) {
        Log::Info("[AsyncUtils::CoStartRoutinesSeries] routine {} start.", i);
        co_await StartRoutine(std::move(routines[i]));
        Log::Info("[AsyncUtils::CoStartRoutinesSeries] routine {} done.", i);
    }
}

Routine AsyncUtils::WaitWhileWithTimeout(std::function<bool()> predicate, float timeout)
{
    for (float timer = 0; predicate() && timer < timeout;) {
        timer += Time::delta();
        co_await NextFrame();
    }
}

Routine AsyncUtils::StartRoutineWithTimeout(Routine routine, float timeOutSecs)
{
    const RoutineHandle running = StartRoutine(std::move(routine));
    co_await WaitWhileWithTimeout([&running] { return running.isRunning(); }, timeOutSecs);
    running.Stop();
}
