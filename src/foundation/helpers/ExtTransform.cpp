/*
 * Moves objects in steps and finds, adds or removes their relatives. MoveTo and MoveToLocal share
 * one step function and differ only in the space they read and write. Lookups that find nothing
 * give an empty reference, so callers must test the result.
 */
#include "foundation/helpers/ExtTransform.h"

namespace {

// From 0 to 10 with steps of 4, the position becomes 4, 8 and then 12. There the way to the target
// points backwards, the dot product is negative and the result is true. The position stays at 12,
// so a caller that needs the exact target must set it.
bool StepTowards(Vec3& position, Vec3 target, float amount)
{
    const Vec3 direction = (target - position).normalized();
    // Already at the target: there is no direction to step in, so the position stays as it is.
    if (direction.isZero())
        return true;
    position += direction * amount;
    const Vec3 remaining = (target - position).normalized();
    return remaining.isZero() || Dot(direction, remaining) < 0;
}

// Does not wrap around: the first child has no previous sibling and the last no next one. An
// object without a parent has neither.
Ref<SceneObject> SiblingAt(const SceneObject& self, int offset)
{
    const Ref<SceneObject> parent = self.parent();
    const int index = self.siblingIndex() + offset;
    return parent && index >= 0 && index < parent->childCount() ? &parent->child(index) : nullptr;
}

}  // namespace

void ExtTransform::ResetLocal(SceneObject& self)
{
    self.SetLocalPosition(Vec3::Zero());
    self.SetLocalRotation(Quat::Identity());
    self.SetLocalScale(Vec3::One());
}

void ExtTransform::CopyFrom(SceneObject& self, const SceneObject& other, bool copyPosition, bool copyRotation,
                            bool copyScale)
{
    if (copyPosition)
        self.SetPosition(other.position());
    if (copyRotation)
        self.SetRotation(other.rotation());
    // The scale is local while the pose is in world space, so under parents of different scale the
    // two objects can still differ in size.
    if (copyScale)
        self.SetLocalScale(other.localScale());
}

bool ExtTransform::MoveTo(SceneObject& self, Vec3 pos, float amount)
{
    Vec3 position = self.position();
    const bool hasArrived = StepTowards(position, pos, amount);
    self.SetPosition(position);
    return hasArrived;
}

// Here pos and amount are measured in the parent's space, so a scaled parent changes how far a
// step goes in the world.
bool ExtTransform::MoveToLocal(SceneObject& self, Vec3 pos, float amount)
{
    Vec3 position = self.localPosition();
    const bool hasArrived = StepTowards(position, pos, amount);
    self.SetLocalPosition(position);
    return hasArrived;
}

Ref<SceneObject> ExtTransform::FindChildRecursively(const SceneObject& self, std::string_view childName)
{
    Ref<SceneObject> found = self.Find(childName);
    for (int i = 0; !found && i < self.childCount(); ++i)
        found = FindChildRecursively(self.child(i), childName);
    return found;
}

Ref<SceneObject> ExtTransform::GetOrAddChild(SceneObject& self, const std::string& name)
{
    Ref<SceneObject> child = self.Find(name);
    if (!child)
        child = SceneObject::Create(name);
    // Covers both a new object and one that a path found deeper down, which is taken away from its
    // former parent.
    if (child->parent() != &self)
        child->SetParent(self);
    return child;
}

Ref<SceneObject> ExtTransform::GetPrevSibling(const SceneObject& self)
{
    return SiblingAt(self, -1);
}

Ref<SceneObject> ExtTransform::GetNextSibling(const SceneObject& self)
{
    return SiblingAt(self, 1);
}

Ref<SceneObject> ExtTransform::GetChildWithTag(const SceneObject& self, std::string_view tag)
{
    for (int i = 0; i < self.childCount(); ++i)
        if (self.child(i).tag() == tag)
            return self.child(i);
    return {};
}

Ref<SceneObject> ExtTransform::GetParentWithTag(const SceneObject& self, std::string_view tag)
{
    // Starts at the parent, so the object's own tag does not count. The loop also ends past the
    // root, where ancestor is empty.
    Ref<SceneObject> ancestor = self.parent();
    while (ancestor && ancestor->tag() != tag)
        ancestor = ancestor->parent();
    return ancestor;
}

void ExtTransform::DestroyAllChilds(SceneObject& self)
{
    for (const Ref<SceneObject>& child : self.children()) {
        // Detaching alters the parent's list during the loop, so children() has to hand out a list
        // of its own. Without this step the children would still be counted until the end of the
        // frame.
        child->SetParent({});
        Destroy(child);
    }
}

void ExtTransform::DestroyAllChildsImmediate(SceneObject& self)
{
    for (const Ref<SceneObject>& child : self.children())
        DestroyNow(child);
}
