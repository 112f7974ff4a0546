#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// A piece of behaviour on a scene object. The engine calls its hooks; docs/architecture.md gives their order.
/// It needs a default constructor, and lists its designer fields in `static void Describe(Fields<T>&)`.
class Component : public Described {
public:
    /// A class that declares a lower number wakes and runs before the others, a higher one after them.
    static constexpr int kRunOrder = 0;

    Component() = default;
    Component(const Component&) = delete;

    /// Not yet available in the constructor.
    SceneObject& object() const { return *host; }
    const std::string& name() const { return host->name(); }
    Vec3 position() const { return host->position(); }
    Quat rotation() const { return host->rotation(); }
    std::string DebugName() const override;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnActivate` and `OnDeactivate`.
    bool isActiveAndEnabled() const { return activation != 0; }
    /// `OnCreate` has been called.
    bool hasWoken() const { return isCreated; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return host->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return host->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const
    {
        return host->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const
    {
        return host->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParents() const
    {
        return host->GetComponentInParents<T>();
    }

    /// Runs the routine to its first wait. It stops when the object is deactivated or this component is destroyed,
    /// but not when the component is disabled. On an inactive object it is dropped with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// At the object's first activation, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, before the first frame or physics step.
    virtual void OnBegin() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Only after `OnCreate`. Handles to whatever is destroyed together with this still work here.
    virtual void OnDestroyed() {}
    /// The host is about to end. Comes to everything that has woken, while the whole game still stands.
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // These reach a disabled component too, but not an inactive object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}

    // Notices for components that mirror the hierarchy elsewhere. They reach only components that have woken, and must
    // not change the hierarchy themselves.

    /// After `SceneObject::WatchPose`: the world pose has changed since it was last read. Do not read it in here.
    virtual void OnPoseChanged() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// An animation has written fields.
    virtual void OnFieldsChanged() {}

    /// "enabled", or any designer field that is made of numbers. Override it to offer more.
    virtual Animatable FindAnimatable(std::string_view property);

protected:
    SceneObject* referenceScope() override { return host; }

private:
    friend class Lifecycle;
    friend class RoutineRunner;
    friend class SceneObject;

    SceneObject* host = nullptr;
    std::uint64_t activation = 0;  // a new number at each activation; 0 in between
    std::uint32_t routineEpoch = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool hasBegun = false;
    bool isDying = false;
};

/// Instantiates the object that carries `original`, and gives the copy's component of that class.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {})
{
    return Instantiate(Ref<SceneObject>(original->object()), parent)->template GetComponent<T>();
}
