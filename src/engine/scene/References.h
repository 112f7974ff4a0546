#pragma once

#include "engine/scene/Component.h"

/// Follows a path in which each name is the nearest descendant called so. Null when it leads nowhere.
SceneObject* FollowPath(SceneObject& start, std::string_view path);
/// The object that a path names from `scope`, as a reference in a scene's data finds it: looked for around `scope` in
/// ever wider circles. Null when there is none.
SceneObject* FindNearest(SceneObject& scope, std::string_view path);

/// "BoxCollider" or "BoxCollider#2": one of an object's components, by its class or a class that it inherits fields
/// from.
struct ComponentName {
    ComponentName(std::string_view text, const DataNode& origin);

    Component* FindOn(const SceneObject& object) const;
    /// Passes over subclasses.
    Component* FindExactOn(const SceneObject& object) const;

    std::string className;
    int ordinal = 1;

private:
    Component* FindNth(const SceneObject& object, bool exact) const;
};
