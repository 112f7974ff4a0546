/*
 * Holds the one running engine and fixes the order of its start, its frames and its end. The
 * constructor publishes the state through two globals, and the static accessors reach it through
 * Running, which throws when there is none. RunFrame alternates between systems, taken phase by
 * phase, and the lifecycle, routines and scenes. The destructor needs those globals until the last
 * system has gone, so it clears them at the very end.
 */
#include "engine/scene/Engine.h"

#include "engine/RegisterEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/data/ContentStore.h"
#include "engine/data/Registry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneDirector.h"

namespace {

// Kept apart from Engine::State, which is private and so cannot be named by the functions in this
// namespace. Members are destroyed from the bottom up, so the routines, lifecycle and scenes go
// before the content and the registry.
struct Machinery {
    EngineConfig config;
    Registry registry;
    std::vector<std::unique_ptr<System>> systems;
    ContentStore content;
    SceneDirector scenes;
    Lifecycle lifecycle;
    RoutineRunner routines;
    bool isQuitRequested = false;
    bool isQuitting = false;
};

Engine* runningEngine = nullptr;
Machinery* runningMachinery = nullptr;

Machinery& Running()
{
    if (!runningMachinery)
        throw std::logic_error("there is no engine");
    return *runningMachinery;
}

template <class Notify>
void NotifyWokenComponents(const char* activity, const Notify& notify)
{
    // Each handle is tested when its turn comes, because an earlier callback may have destroyed
    // that component.
    for (const auto& component : Scenes::FindAll<Component>(Search::All))
        if (component && component->hasWoken())
            Guarded(component.get(), activity, [&] { notify(*component); });
}

}  // namespace

struct Engine::State : Machinery {
    /// For each part of the frame, the systems that do something in it, in order of creation.
    std::vector<System*> systemsIn[kPhaseCount];
};

ContentStore& ContentStore::current()
{
    return Running().content;
}
SceneDirector& SceneDirector::current()
{
    return Running().scenes;
}
Lifecycle& Lifecycle::current()
{
    return Running().lifecycle;
}
RoutineRunner& RoutineRunner::current()
{
    return Running().routines;
}

Engine::Engine(EngineConfig config) : state(std::make_unique<State>())
{
    // Thrown before the globals are touched, so the engine that is already running stays in place.
    if (runningEngine)
        throw std::logic_error("there can be only one engine at a time");
    RegisterEngine(state->registry);
    if (config.registerClasses)
        config.registerClasses(state->registry);

    // localHour is copied here, before the config is moved into the state below.
    Clock::current() = {.localHour = config.localHour};
    Random::game() = RandomStream(config.seed);
    // Drawing has a stream of its own, so the numbers it takes do not shift those of the game.
    // Seed 1 gives it 18446744073709551614.
    Random::drawing() = RandomStream(~config.seed);
    state->config = std::move(config);
    // Both globals must be set before Start, so that whatever it runs can use the static
    // accessors.
    runningEngine = this;
    runningMachinery = state.get();
    state->scenes.Start();
}

Engine::~Engine()
{
    // Set first, so that isQuitting() is already true inside OnApplicationQuit.
    state->isQuitting = true;
    NotifyWokenComponents("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    state->scenes.UnloadAll();
    state->routines.Sweep();
    state->lifecycle.FreeDestroyed();
    state->scenes.running.clear();
    state->scenes.onSceneLoaded.Clear();
    state->content.templates.clear();
    state->content.assets.clear();
    detail::EndRun();
    while (!state->systems.empty()) {
        // Taken out of the list before it is destroyed at the end of this pass, the latest system
        // first. The globals still stand, so its destructor can reach the engine.
        const auto last = std::move(state->systems.back());
        state->systems.pop_back();
    }
    detail::EndRun();
    runningEngine = nullptr;
    runningMachinery = nullptr;
}

Engine& Engine::current()
{
    // Called for its exception, which keeps the null pointer below from being dereferenced.
    Running();
    return *runningEngine;
}

const EngineConfig& Engine::config()
{
    return Running().config;
}

Registry& Engine::registry()
{
    return Running().registry;
}

void Engine::AddSystem(std::unique_ptr<System> system, unsigned phases)
{
    // The cast holds because the constructor sets the pointer to a State and nothing else does.
    auto& machinery = static_cast<State&>(Running());
    // A final class that overrides just Flush arrives with 1 << 3 = 8 and joins list 3 alone. A
    // class that is not final arrives with all bits set and joins all seven; the higher bits are
    // ignored.
    for (unsigned phase = 0; phase < kPhaseCount; ++phase)
        if (phases & (1u << phase))
            machinery.systemsIn[phase].push_back(system.get());
    machinery.systems.push_back(std::move(system));
}

void Engine::RunFrame(double realSeconds)
{
    Clock::current().BeginFrame(realSeconds);
    RunSystems(kBeginFrame);
    state->lifecycle.BeginFrame();

    RunPhysicsSteps();

    state->lifecycle.RunFrame();
    state->routines.RunFrame();
    RunSystems(kAnimate);
    state->lifecycle.RunLateFrame();

    RunSystems(kFlush);
    RunSystems(kPrepareDraw);
    RunSystems(kDraw);

    state->routines.RunEndOfFrame();
    state->lifecycle.RunDueDestruction();
    state->scenes.RunRequests();
    // Runs again for destruction that falls due during the scene requests, so that it is done
    // before the end-of-frame systems.
    state->lifecycle.RunDueDestruction();
    RunSystems(kEndFrame);
    state->routines.Sweep();
    state->lifecycle.FreeDestroyed();
}

void Engine::RunPhysicsSteps()
{
    Clock& clock = Clock::current();
    // A frame can hold no step or several, depending on what the clock grants. The flag covers
    // both the components' hooks and the systems' step, and is down again between steps.
    while (clock.TakePhysicsStep()) {
        clock.isInPhysicsStep = true;
        state->lifecycle.RunPhysicsStep();
        RunSystems(kStepPhysics);
        clock.isInPhysicsStep = false;
    }
}

void Engine::RunSystems(Phase phase)
{
    // By index, since a system is created on first use.
    const std::vector<System*>& systems = state->systemsIn[phase];
    // The size is read anew on each pass, so a system added to this phase meanwhile still runs in
    // this frame. An iterator would not survive the vector growing.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        Guarded(&system, "its part of the frame", [&] { (system.*kPhases[phase])(); });
    }
}

void Engine::RequestQuit()
{
    // RunFrame does not act on this flag; the caller of RunFrame has to ask isQuitRequested.
    Running().isQuitRequested = true;
}

bool Engine::isQuitRequested()
{
    return Running().isQuitRequested;
}

bool Engine::isQuitting()
{
    // Having no engine counts as quitting, so unlike its neighbours this can be called at any time
    // without throwing.
    return !runningMachinery || runningMachinery->isQuitting;
}

void Engine::SetFocus(bool hasFocus)
{
    NotifyWokenComponents("OnApplicationFocus",
                          [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}
