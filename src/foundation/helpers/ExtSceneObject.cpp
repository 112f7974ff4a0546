/*
 * Helpers that act on an object together with its relatives. The layer functions walk down the
 * tree by recursion, and the sibling switch goes through the parent's list of children.
 */
#include "foundation/helpers/ExtSceneObject.h"

void ExtSceneObject::Reactivate(SceneObject& self)
{
    self.SetActive(false);
    self.SetActive(true);
}

void ExtSceneObject::LookAtXY(SceneObject& self, Vec2 xy)
{
    const Vec2 way = xy - self.position().xy();
    // Replaces the whole rotation, so a tilt about x or y is lost. A target 2 straight above gives
    // 90 degrees.
    self.SetEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
}

void ExtSceneObject::SetLayerRecursively(SceneObject& self, int layer)
{
    self.SetLayer(layer);
    for (int i = 0; i < self.childCount(); ++i)
        SetLayerRecursively(self.child(i), layer);
}

std::vector<Ref<SceneObject>> ExtSceneObject::GetChildsOnLayer(const SceneObject& self, int layer, bool recursive)
{
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& child : self.children()) {
        if (child->layer() == layer)
            found.push_back(child);
        // Goes down into children on other layers too. The object itself is never tested, and a
        // matching child comes before its own descendants.
        if (recursive)
            std::ranges::copy(GetChildsOnLayer(*child, layer, true), std::back_inserter(found));
    }
    return found;
}

void ExtSceneObject::SetOnlySiblingActive(SceneObject& self)
{
    if (!self.parent())
        return;
    // Switches self on as well, even if it was inactive.
    for (const Ref<SceneObject>& sibling : self.parent()->children())
        sibling->SetActive(sibling == &self);
}
