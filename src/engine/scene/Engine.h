#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <memory>
#include <type_traits>
#include <vector>

class Registry;

/// A service of the engine (physics, sound, the phone link) with a place in the frame. Within one phase, systems run in
/// order of creation. They outlive every scene object, and end in the reverse order.
class System : public Tracked {
public:
    /// Times have been latched; nothing else has run. Input and the network are read here.
    virtual void BeginFrame() {}
    /// After the components' `OnPhysicsStep`.
    virtual void StepPhysics() {}
    /// After the routines, before `OnLateFrame`.
    virtual void Animate() {}
    /// The game has had its turn: send what it queued.
    virtual void Flush() {}
    /// Particles, UI layout and sound, with or without a window.
    virtual void PrepareDraw() {}
    virtual void Draw() {}
    /// After destruction and scene activation.
    virtual void EndFrame() {}
};

struct EngineConfig {
    /// Searched in order.
    std::vector<std::filesystem::path> contentRoots;
    /// Saves and preferences go here.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::function<int()> localHour = [] { return 12; };
    /// Adds the game's classes to the engine's own.
    std::function<void(Registry&)> registerClasses;
};

/// Runs the frames. There is one at a time, and nothing of it is left once it is destroyed.
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    /// Tells the components that the application quits, then destroys the scenes, the assets and the systems.
    ~Engine();

    static Engine& current();
    static const EngineConfig& config();
    static Registry& registry();

    /// The system of that class (or of a subclass that was added as that class); null when there is none.
    template <class T>
    static T* Find()
    {
        return instanceOf<T>.get();
    }

    /// The same, created on first use.
    template <class T>
    static T& Get()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!instanceOf<T>)
                return Add(std::make_unique<T>());
        }
        return *instanceOf<T>;
    }

    template <class T>
    static T& Add(std::unique_ptr<T> system)
    {
        instanceOf<T> = system.get();
        AddSystem(std::move(system), PhasesOf<T>());
        return *instanceOf<T>;
    }

    /// One frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);

    static void RequestQuit();
    static bool isQuitRequested();
    /// The engine is being destroyed.
    static bool isQuitting();
    /// Passes a change of the window's focus on to the components.
    static void SetFocus(bool hasFocus);

private:
    struct State;

    /// The parts of the frame that systems take, in the order of `kPhases`.
    enum Phase : unsigned { kBeginFrame, kStepPhysics, kAnimate, kFlush, kPrepareDraw, kDraw, kEndFrame, kPhaseCount };
    static constexpr void (System::*kPhases[kPhaseCount])() = {
        &System::BeginFrame,  &System::StepPhysics, &System::Animate, &System::Flush,
        &System::PrepareDraw, &System::Draw,        &System::EndFrame};

    /// Whether a member named through a class, `&T::Hook`, is the one that every system has: a class that overrides
    /// the hook, or has a base that does, names its own.
    template <class Member>
    static constexpr bool kInherited = std::is_same_v<Member, void (System::*)()>;

    /// A bit for each part of the frame that the class overrides, so that the frame never calls an empty one. A class
    /// that is not final may have been added as its base, and could override any of them.
    template <class T>
    static constexpr unsigned PhasesOf()
    {
        if constexpr (!std::is_final_v<T>) {
            return ~0u;
        } else {
            const auto bit = [](bool inherited, Phase phase) { return inherited ? 0u : 1u << phase; };
            return bit(kInherited<decltype(&T::BeginFrame)>, kBeginFrame) |
                   bit(kInherited<decltype(&T::StepPhysics)>, kStepPhysics) |
                   bit(kInherited<decltype(&T::Animate)>, kAnimate) | bit(kInherited<decltype(&T::Flush)>, kFlush) |
                   bit(kInherited<decltype(&T::PrepareDraw)>, kPrepareDraw) |
                   bit(kInherited<decltype(&T::Draw)>, kDraw) | bit(kInherited<decltype(&T::EndFrame)>, kEndFrame);
        }
    }

    template <class T>
    static inline Ref<T> instanceOf;

    static void AddSystem(std::unique_ptr<System> system, unsigned phases);
    void RunSystems(Phase phase);
    void RunPhysicsSteps();

    std::unique_ptr<State> state;
};
