#pragma once

#include "engine/scene/Component.h"

/// Wakes, steps and destroys components, keeping the order of hooks that the game relies on.
class Lifecycle {
public:
    static Lifecycle& current();

    /// Brings a subtree's hooks in line with its active flags, after one of them or the parent has changed.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    /// Runs the pending `OnBegin`, and lets the newly active components into the frame that follows.
    void BeginFrame();
    void RunPhysicsStep();
    void RunFrame() { Run(frame); }
    void RunLateFrame() { Run(lateFrame); }

    /// An unwoken copy of a subtree, as the last child of `parent`.
    static SceneObject& Clone(const SceneObject& original, SceneObject& parent);
    /// An object without an owner, for a tree to hang from.
    static std::unique_ptr<SceneObject> MakeHolder(Scene* scene);
    /// Wakes the tree below a holder.
    void StartRunning(SceneObject& holder);

    void DestroyLater(Ref<SceneObject> object, float delay);
    void DestroyLater(Ref<Component> component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RunDueDestruction();
    /// Keeps a destroyed thing's memory until `FreeDestroyed`.
    void Bury(std::unique_ptr<Tracked> remains) { graveyard.push_back(std::move(remains)); }
    /// No game code may be executing.
    void FreeDestroyed();

private:
    /// It goes stale when the component is deactivated, and is dropped before the component's memory is.
    struct Entry {
        Component* component;
        std::uint64_t activation;

        bool isStale() const { return component->activation != activation; }
    };

    struct HookList {
        void (Component::*hook)();
        const char* name;
        std::vector<Entry> entries;
        std::vector<Entry> arriving;
    };

    struct Waking {
        int runOrder;
        std::size_t place;
        Component* component;

        auto operator<=>(const Waking&) const = default;
    };

    struct Doomed {
        Ref<SceneObject> object;
        Ref<Component> component;
        double time;
    };

    void SetLive(SceneObject& object, bool live);
    void Activate(Component& component);
    void RunBegins();
    static void Admit(HookList& list);
    static void Run(const HookList& list);
    static std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CloneMap& clones);
    static void CloneFields(const SceneObject& original, SceneObject& copy, const CloneMap& clones);
    static void RetireTree(SceneObject& object);

    HookList begin{&Component::OnBegin, "OnBegin"};
    HookList physicsStep{&Component::OnPhysicsStep, "OnPhysicsStep"};
    HookList frame{&Component::OnFrame, "OnFrame"};
    HookList lateFrame{&Component::OnLateFrame, "OnLateFrame"};
    std::uint64_t activations = 0;
    bool hasStaleEntries = false;

    std::vector<Waking> waking;  // a stack: hooks may activate further subtrees
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};
