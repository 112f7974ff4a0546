#pragma once

#include "foundation/helpers/ExtTransform.h"

inline namespace ExtensionMethods {

/// Shorthands for an object's flags and components.
namespace ExtSceneObject {

// An object carries its own pose, so all of those shorthands apply here too.
using namespace ExtTransform;

/// Switches it off and on again, with all the hooks that this runs.
void Reactivate(SceneObject& self);
/// Turns it about z so that its x axis points at a point of the xy plane.
void LookAtXY(SceneObject& self, Vec2 xy);
void SetLayerRecursively(SceneObject& self, int layer);
std::vector<Ref<SceneObject>> GetChildsOnLayer(const SceneObject& self, int layer, bool recursive);
inline std::string GetFullName(const SceneObject& self)
{
    return self.path();
}
inline bool IsTemplate(const SceneObject& self)
{
    return self.scene() == nullptr;
}
/// Does nothing at the top of a scene.
void SetOnlySiblingActive(SceneObject& self);

template <class T>
Ref<T> GetOrAddComponent(SceneObject& self)
{
    const Ref<T> found = self.GetComponent<T>();
    return found ? found : self.AddComponent<T>();
}

template <class T>
void DeactivateAllComponentsInChildren(SceneObject& self)
{
    for (const Ref<T>& component : self.GetComponentsInChildren<T>(Search::All))
        component->SetEnabled(false);
}

/// Passes over inactive descendants.
template <class T>
void DestroyComponentOfTypeInChildren(SceneObject& self, bool immediate)
{
    for (const Ref<Component> component : self.GetComponentsInChildren<T>())
        immediate ? DestroyNow(component) : Destroy(component);
}

template <class T>
void EnableComponentIfHasIt(SceneObject& self, bool how)
{
    if (const Ref<T> component = self.GetComponent<T>())
        component->SetEnabled(how);
}

template <class T>
void RemoveComponentIfHasIt(SceneObject& self)
{
    Destroy(Ref<Component>(self.GetComponent<T>()));
}

}  // namespace ExtSceneObject
}  // namespace ExtensionMethods
