#pragma once

#include "engine/scene/Scenes.h"

inline namespace Helpers {

namespace HScene {

/// Appends those of the active scene, inactive ones included.
template <class T>
void GetAllComponentsOnScene(std::vector<Ref<T>>& where)
{
    for (const Ref<T>& component : Scenes::active().holder().GetComponentsInChildren<T>(Search::All))
        where.push_back(component);
}

template <class T>
std::vector<Ref<T>> GetAllComponentsOnScene()
{
    return Scenes::active().holder().GetComponentsInChildren<T>(Search::All);
}

}  // namespace HScene

namespace HSceneObject {

/// Finds or creates each object of a path such as "World/Props/Trees". A given `parent` stands for the first step.
void CreateFullHierachyOn(Ref<SceneObject> parent, std::string_view path);

}  // namespace HSceneObject

namespace HUI {

bool IsPointerOverUIObject();

}  // namespace HUI

}  // namespace Helpers
