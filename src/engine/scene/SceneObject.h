#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Layers.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

class Component;
class Scene;

/// Whether a search passes over objects that are switched off.
enum class Search { Active, All };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

namespace detail {

/// The searches handle components as their base class, which is complete here.
using ComponentTest = bool (*)(const Described& component);

/// Where the `T` inside a component of a given class lies, from the start of its `Described` part; kNotA when it
/// has none. Learnt once for each class, since a cast that walks the class tree compares type names as text, and the
/// typed searches run all through every frame.
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

template <class T>
std::ptrdiff_t OffsetOf(const Described& component)
{
    // The classes met last, one for each of a few slots picked by address, answer before the table: a search meets
    // the same few classes again and again, and the table's hash costs a division.
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNotA;
    };
    thread_local std::array<Recent, 16> recent{};
    const std::type_info* const type = &typeid(component);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot.type == type)
        return slot.offset;

    // Keyed by the class only, for lookups: the results never depend on the order of the table. Never destroyed,
    // since a search may still run from an exit handler after the thread's own objects have gone.
    thread_local auto& known = *new std::unordered_map<const std::type_info*, std::ptrdiff_t>();
    const auto [place, isNew] = known.try_emplace(type, kNotA);
    if (isNew) {
        if (const T* cast = dynamic_cast<const T*>(&component))
            place->second = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&component);
    }
    slot = {type, place->second};
    return place->second;
}

template <class T>
bool IsA(const Described& component)
{
    return OffsetOf<T>(component) != kNotA;
}

/// The component as a `T`, or null when it is none.
template <class T>
T* As(Described* component)
{
    if (!component)
        return nullptr;
    const std::ptrdiff_t offset = OffsetOf<T>(*component);
    return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

template <class T>
std::vector<Ref<T>> AllAs(const std::vector<Described*>& components)
{
    std::vector<Ref<T>> found;
    found.reserve(components.size());
    for (Described* component : components)
        found.push_back(Ref<T>(As<T>(component), *component));
    return found;
}

template <class T>
Ref<T> AsRef(Described* component)
{
    return component ? Ref<T>(As<T>(component), *component) : Ref<T>();
}

}  // namespace detail

/// A thing in the world: a name, a pose, children, and the components that make it do something.
class SceneObject final : public Tracked {
public:
    /// An empty, active object at its parent's origin; in the active scene when there is no parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    int layer() const { return objectLayer; }
    void SetLayer(int layer);
    /// "Level/Door/Leaf".
    std::string path() const;
    std::string DebugName() const override { return path(); }

    bool activeSelf() const { return isActive; }
    /// This and all of its ancestors are active, in a running scene.
    bool activeInHierarchy() const { return isLive; }
    /// Runs the hooks of the whole subtree before it returns.
    void SetActive(bool active);

    /// Null for a template.
    Scene* scene() const;
    /// Moves this, with its children, to the top of the scene that outlives every load.
    void MakePersistent();

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<SceneObject> parent() const { return owner && owner->owner ? owner : nullptr; }
    SceneObject& root();
    /// Appends this to the children of `parent`; an empty one moves it to the top of its scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself, too.
    bool IsInside(const SceneObject& ancestor) const;
    int childCount() const { return static_cast<int>(ownedChildren.size()); }
    SceneObject& child(int index) const { return *ownedChildren.at(static_cast<std::size_t>(index)); }
    /// A copy, so it is safe to change the hierarchy while walking it.
    std::vector<Ref<SceneObject>> children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// By a path of child names ("Body/Head"), active or not. ".." is the parent.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest descendant of that name, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // Pose

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return local.rotation.euler(); }
    Vec3 localScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 eulerAngles() const { return rotation().euler(); }
    /// The product of the scales up the hierarchy, axis by axis.
    Vec3 worldScale() const { return worldPose().scale; }
    const Mat4& worldMatrix() const
    {
        worldPose();
        return matrix;
    }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// Does nothing when the target is where the object is.
    void LookAt(Vec3 target, Vec3 up = Vec3::Up());

    Vec3 TransformPoint(Vec3 localPoint) const { return worldMatrix().TransformPoint(localPoint); }
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const { return rotation().inverse() * worldDirection; }

    /// From now on this object's components get `OnPoseChanged`.
    void WatchPose() { isPoseWatched = true; }

    // Components. Searches find subclasses and interfaces, in hierarchy order, starting with this object whether it
    // is active or not.

    /// On an active object the component is created and activated before this returns.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    int componentCount() const { return static_cast<int>(ownedComponents.size()); }
    Component& component(int index) const { return *ownedComponents.at(static_cast<std::size_t>(index)); }
    /// The hooks for a touch that goes on (`TypeInfo::kTriggerStay`, `kContactStay`) that some component here
    /// overrides, so that a touch need not walk the components of an object where none hears it.
    unsigned stayHooks() const { return heardStays; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return detail::AsRef<T>(FindOwn(&detail::IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return detail::AllAs<T>(FindAllOwn(&detail::IsA<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const
    {
        return detail::AsRef<T>(FindBelow(&detail::IsA<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const
    {
        return detail::AllAs<T>(FindAllBelow(&detail::IsA<T>, search));
    }
    /// The same into storage that the caller keeps, for what runs every frame.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Search search = Search::Active) const
    {
        // Never destroyed, like the classes' table above: a scene may still be torn down from an exit handler.
        thread_local auto& components = *new std::vector<Described*>();
        components.clear();
        CollectBelow(&detail::IsA<T>, search, components);
        found.clear();
        for (Described* component : components)
            found.push_back(Ref<T>(detail::As<T>(component), *component));
    }
    template <class T>
    Ref<T> GetComponentInParents() const
    {
        return detail::AsRef<T>(FindAbove(&detail::IsA<T>));
    }

    Described* FindOwn(detail::ComponentTest test) const;
    Described* FindAbove(detail::ComponentTest test) const;
    Described* FindBelow(detail::ComponentTest test, Search search) const;
    std::vector<Described*> FindAllOwn(detail::ComponentTest test) const;
    std::vector<Described*> FindAllBelow(detail::ComponentTest test, Search search) const;

    /// Calls the named operation on every component that has it. False when none does.
    bool CallOperation(std::string_view name, const DataNode& argument = {});

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
    };

    /// What the local pose does not do, kept with each write to it: most levels of a hierarchy only move.
    enum Shape : std::uint8_t {
        kUnturned = 1,  // no turn, as far as comparison tells
        kUnscaled = 2,  // a scale of one on every axis
        kUnmoved = 4    // at the origin, every axis a positive zero
    };

    explicit SceneObject(std::string name);

    /// The cached pose, worked out again only after a change: read all through every frame.
    const Pose& worldPose() const { return isPoseStale ? RefreshPose() : world; }
    const Pose& RefreshPose() const;
    /// After any write to `local`.
    void NoteLocalShape();
    void InvalidatePose();
    void NotifyParentChanged();
    void MoveUnder(SceneObject& newOwner, Keep keep);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void CollectBelow(detail::ComponentTest test, Search search, std::vector<Described*>& found) const;
    /// After a component has gone.
    void GatherStayHooks();

    std::string objectName;
    std::string objectTag;
    int objectLayer = 0;
    bool isActive = true;
    bool isLive = false;
    bool isDying = false;
    bool isPoseWatched = false;
    std::uint8_t heardStays = 0;
    /// Which sums the local pose leaves out (`Shape`), next to the owner for the walks that take a point down.
    std::uint8_t localShape = kUnturned | kUnscaled | kUnmoved;

    // Every tree hangs from a hidden holder, which alone has no owner and knows the scene.
    SceneObject* owner = nullptr;
    Scene* heldScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> ownedChildren;
    std::vector<std::unique_ptr<Component>> ownedComponents;

    Pose local;
    // The flag beside the pose that it guards, so that a reader touches as few lines as it can.
    mutable bool isPoseStale = true;
    mutable Pose world;
    mutable Mat4 matrix;
};

/// Makes a deep copy of a template or a live object, with the same name and local pose, and wakes it if it is active.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same, placed in the world before it wakes.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Takes effect at the end of the frame, or of the first one after `delay` scaled seconds. An empty handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component);
/// Runs the hooks and empties the handles at once. The memory stays until the frame ends, so a caller may be inside.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

namespace detail {
/// `test` is null for a reference to the object itself.
Tracked* ReadReference(const DataNode& node, SceneObject* scope, ComponentTest test, const std::type_info& wanted);
}  // namespace detail

/// A reference to an object or a component: see docs/content.md. The class must be complete where it is described.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const DataNode& node, SceneObject* scope)
    {
        detail::ComponentTest test = nullptr;
        if constexpr (!std::is_same_v<T, SceneObject>)
            test = &detail::IsA<T>;
        ref = dynamic_cast<T*>(detail::ReadReference(node, scope, test, typeid(T)));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones)
    {
        to = dynamic_cast<T*>(clones.CopyOf(from.tracked()));
    }
};
