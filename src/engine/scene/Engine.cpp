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
    for (const auto& component : Scenes::FindAll<Component>(Search::All))
        if (component && component->hasWoken())
            Guarded(component.get(), activity, [&] { notify(*component); });
}

}  // namespace

struct Engine::State : Machinery {};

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
    if (runningEngine)
        throw std::logic_error("there can be only one engine at a time");
    RegisterEngine(state->registry);
    if (config.registerClasses)
        config.registerClasses(state->registry);

    Clock::current() = {.localHour = config.localHour};
    Random::game() = RandomStream(config.seed);
    Random::drawing() = RandomStream(~config.seed);
    state->config = std::move(config);
    runningEngine = this;
    runningMachinery = state.get();
    state->scenes.Start();
}

Engine::~Engine()
{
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
        const auto last = std::move(state->systems.back());
        state->systems.pop_back();
    }
    detail::EndRun();
    runningEngine = nullptr;
    runningMachinery = nullptr;
}

Engine& Engine::current()
{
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

void Engine::AddSystem(std::unique_ptr<System> system)
{
    Running().systems.push_back(std::move(system));
}

void Engine::RunFrame(double realSeconds)
{
    Clock::current().BeginFrame(realSeconds);
    RunSystems(&System::BeginFrame);
    state->lifecycle.BeginFrame();

    RunPhysicsSteps();

    state->lifecycle.RunFrame();
    state->routines.RunFrame();
    RunSystems(&System::Animate);
    state->lifecycle.RunLateFrame();

    RunSystems(&System::Flush);
    RunSystems(&System::PrepareDraw);
    RunSystems(&System::Draw);

    state->routines.RunEndOfFrame();
    state->lifecycle.RunDueDestruction();
    state->scenes.RunRequests();
    state->lifecycle.RunDueDestruction();
    RunSystems(&System::EndFrame);
    state->routines.Sweep();
    state->lifecycle.FreeDestroyed();
}

void Engine::RunPhysicsSteps()
{
    Clock& clock = Clock::current();
    while (clock.TakePhysicsStep()) {
        clock.isInPhysicsStep = true;
        state->lifecycle.RunPhysicsStep();
        RunSystems(&System::StepPhysics);
        clock.isInPhysicsStep = false;
    }
}

void Engine::RunSystems(void (System::*phase)())
{
    // By index, since a system is created on first use.
    for (std::size_t i = 0; i < state->systems.size(); ++i) {
        System& system = *state->systems[i];
        Guarded(&system, "its part of the frame", [&] { (system.*phase)(); });
    }
}

void Engine::RequestQuit()
{
    Running().isQuitRequested = true;
}

bool Engine::isQuitRequested()
{
    return Running().isQuitRequested;
}

bool Engine::isQuitting()
{
    return !runningMachinery || runningMachinery->isQuitting;
}

void Engine::SetFocus(bool hasFocus)
{
    NotifyWokenComponents("OnApplicationFocus",
                          [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}
