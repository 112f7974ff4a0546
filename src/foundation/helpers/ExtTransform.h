#pragma once

#include "engine/scene/Component.h"

inline namespace ExtensionMethods {

/// Shorthands for an object's pose and its place in the hierarchy.
namespace ExtTransform {

inline void SetX(SceneObject& self, float x)
{
    self.SetPosition(self.position().WithX(x));
}
inline void SetY(SceneObject& self, float y)
{
    self.SetPosition(self.position().WithY(y));
}
inline void SetZ(SceneObject& self, float z)
{
    self.SetPosition(self.position().WithZ(z));
}
inline void SetLocalX(SceneObject& self, float x)
{
    self.SetLocalPosition(self.localPosition().WithX(x));
}
inline void SetLocalY(SceneObject& self, float y)
{
    self.SetLocalPosition(self.localPosition().WithY(y));
}
inline void SetLocalZ(SceneObject& self, float z)
{
    self.SetLocalPosition(self.localPosition().WithZ(z));
}
inline void SetScaleLocal(SceneObject& self, float x, float y, float z)
{
    self.SetLocalScale({x, y, z});
}
inline void SetScaleLocal(SceneObject& self, float s)
{
    self.SetLocalScale({s, s, s});
}
inline void SetScaleLocalX(SceneObject& self, float s)
{
    self.SetLocalScale(self.localScale().WithX(s));
}
inline void SetScaleLocalY(SceneObject& self, float s)
{
    self.SetLocalScale(self.localScale().WithY(s));
}
inline void SetScaleLocalZ(SceneObject& self, float s)
{
    self.SetLocalScale(self.localScale().WithZ(s));
}
void ResetLocal(SceneObject& self);
/// The world position, the world rotation and the local scale.
void CopyFrom(SceneObject& self, const SceneObject& other, bool copyPosition, bool copyRotation, bool copyScale);
/// One step of length `amount`, which may overshoot. True once the target is reached or passed.
bool MoveTo(SceneObject& self, Vec3 pos, float amount);
bool MoveToLocal(SceneObject& self, Vec3 pos, float amount);

/// `childName` may be a path. The direct children go first, then each child's whole subtree in turn.
Ref<SceneObject> FindChildRecursively(const SceneObject& self, std::string_view childName);
/// The result is a direct child, even if it was found by a path.
Ref<SceneObject> GetOrAddChild(SceneObject& self, const std::string& name);
inline std::vector<Ref<SceneObject>> GetChilds(const SceneObject& self)
{
    return self.children();
}
Ref<SceneObject> GetPrevSibling(const SceneObject& self);
Ref<SceneObject> GetNextSibling(const SceneObject& self);
Ref<SceneObject> GetChildWithTag(const SceneObject& self, std::string_view tag);
Ref<SceneObject> GetParentWithTag(const SceneObject& self, std::string_view tag);
/// The children leave at once, and are destroyed at the end of the frame.
void DestroyAllChilds(SceneObject& self);
void DestroyAllChildsImmediate(SceneObject& self);

// These searches include inactive objects.

template <class T>
Ref<T> GetComponentInChildrenRecursively(const SceneObject& self)
{
    return self.GetComponentInChildren<T>(Search::All);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenRecursively(const SceneObject& self)
{
    return self.GetComponentsInChildren<T>(Search::All);
}

template <class T>
Ref<T> GetComponentInParentRecursively(const SceneObject& self, bool inclusive)
{
    if (inclusive)
        return self.GetComponentInParents<T>();
    return self.parent() ? self.parent()->GetComponentInParents<T>() : nullptr;
}

}  // namespace ExtTransform
}  // namespace ExtensionMethods
