#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PoseChanges.h"
#include "engine/scene/Scenes.h"

#include <bit>

namespace {

std::uint64_t poseChanges = 0;

constexpr unsigned kStayHooks = TypeInfo::kTriggerStay | TypeInfo::kContactStay;

SceneObject& ParentOrActiveScene(const Ref<SceneObject>& parent)
{
    return parent ? *parent : Scenes::active().holder();
}

/// Divides axis by axis; a flattened axis gives 0. Dividing by 1 changes no bit, and is left out.
Vec3 Unscale(Vec3 v, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 1)
            v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

/// Whether turning `v` by no turn at all gives it back to the bit. The sums of the turn add zeros to each axis, which
/// leave a finite number as it is, but for a negative zero, which comes out positive.
bool IsKeptByNoTurn(Vec3 v)
{
    // Told by the bits, all three axes at once: this runs for every level above an interface's element that is placed
    // in the world, most of them unturned. A number is finite unless its exponent is all ones, and a negative zero is
    // the sign bit alone.
    constexpr std::uint32_t kExponent = 0x7f800000;
    constexpr std::uint32_t kNegativeZero = 0x80000000;
    const auto isKept = [](float number) {
        const auto bits = std::bit_cast<std::uint32_t>(number);
        return static_cast<unsigned>((bits & kExponent) != kExponent) & static_cast<unsigned>(bits != kNegativeZero);
    };
    return (isKept(v.x) & isKept(v.y) & isKept(v.z)) != 0;
}

/// Every axis a positive zero, which a point may have taken away from it without a bit changing.
bool IsAtOrigin(Vec3 position)
{
    return (std::bit_cast<std::uint32_t>(position.x) | std::bit_cast<std::uint32_t>(position.y) |
            std::bit_cast<std::uint32_t>(position.z)) == 0;
}

}  // namespace

std::uint64_t PoseChanges::count()
{
    return poseChanges;
}

SceneObject::SceneObject(std::string name) : objectName(std::move(name))
{
    NoteLocalShape();
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object =
        ParentOrActiveScene(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    Lifecycle::current().Refresh(object);
    return object;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(objectLayer, layer) == layer)
        return;
    for (const auto& component : ownedComponents)
        if (component->hasWoken())
            component->OnLayerChanged();
}

std::string SceneObject::path() const
{
    return owner && owner->owner ? owner->path() + '/' + objectName : objectName;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(isActive, active) != active && owner)
        Lifecycle::current().Refresh(*this);
}

Scene* SceneObject::scene() const
{
    return owner ? owner->scene() : heldScene;
}

void SceneObject::MakePersistent()
{
    MoveUnder(Scenes::all().front()->holder(), Keep::WorldPose);
}

SceneObject& SceneObject::root()
{
    return owner && owner->owner ? owner->root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    if (parent && parent->IsInside(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", path(), parent->path()));
    if (owner)
        MoveUnder(parent ? *parent : *root().owner, keep);
}

void SceneObject::MoveUnder(SceneObject& newOwner, Keep keep)
{
    if (isDying || owner == &newOwner)
        return;
    const Pose before = worldPose();
    newOwner.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        local = {newOwner.InverseTransformPoint(before.position), newOwner.rotation().inverse() * before.rotation,
                 Unscale(before.scale, newOwner.worldScale())};
        NoteLocalShape();
    }
    InvalidatePose();
    NotifyParentChanged();
    Lifecycle::current().Refresh(*this);
}

void SceneObject::NotifyParentChanged()
{
    for (const auto& component : ownedComponents)
        if (component->hasWoken())
            component->OnParentChanged();
    for (const auto& child : ownedChildren)
        child->NotifyParentChanged();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->owner = this;
    return *ownedChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = owner->ownedChildren;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    owner = nullptr;
    return self;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (owner && owner->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::children() const
{
    std::vector<Ref<SceneObject>> list;
    list.reserve(ownedChildren.size());
    for (const auto& child : ownedChildren)
        list.emplace_back(child.get());
    return list;
}

int SceneObject::siblingIndex() const
{
    if (!owner)
        return 0;
    const auto& siblings = owner->ownedChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!owner)
        return;
    SceneObject& holder = *owner;
    auto self = Detach();
    owner = &holder;
    holder.ownedChildren.insert(holder.ownedChildren.begin() + std::clamp(index, 0, holder.childCount()),
                                std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto goOn = [&](SceneObject& next) {
        return slash == path.npos ? Ref<SceneObject>(next) : next.Find(path.substr(slash + 1));
    };
    if (step == "..")
        return owner ? goOn(*owner) : nullptr;
    if (step.empty() || step == ".")
        return goOn(const_cast<SceneObject&>(*this));
    for (const auto& child : ownedChildren)
        if (const auto found = child->objectName == step ? goOn(*child) : nullptr)
            return found;
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    // Level by level, nearest first. Animations bind and scripts look up names in play, so the queue is kept; the
    // search calls nothing that could search again meanwhile. Never destroyed, since a scene may still be torn down
    // from an exit handler after the thread's own objects have gone.
    thread_local auto& queue = *new std::vector<const SceneObject*>();
    queue.assign(1, this);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->ownedChildren) {
            if (child->objectName == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    // Compared by value, so a negative zero for a positive one keeps the pose: the shape follows the bits all the same.
    if (std::exchange(local.position, position) != position)
        InvalidatePose();
    localShape = static_cast<std::uint8_t>((localShape & ~kUnmoved) | (IsAtOrigin(position) ? kUnmoved : 0));
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (rotation == local.rotation)
        return;
    // Products drift off unit length, which would start to scale whatever they turn.
    local.rotation = std::abs(Dot(rotation, rotation) - 1) > 1e-5f ? rotation.normalized() : rotation;
    localShape =
        static_cast<std::uint8_t>((localShape & ~kUnturned) | (local.rotation == Quat::Identity() ? kUnturned : 0));
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(local.scale, scale) != scale) {
        localShape = static_cast<std::uint8_t>((localShape & ~kUnscaled) | (scale == Vec3::One() ? kUnscaled : 0));
        InvalidatePose();
    }
}

void SceneObject::NoteLocalShape()
{
    localShape = static_cast<std::uint8_t>((local.rotation == Quat::Identity() ? kUnturned : 0) |
                                           (local.scale == Vec3::One() ? kUnscaled : 0) |
                                           (IsAtOrigin(local.position) ? kUnmoved : 0));
}

void SceneObject::InvalidatePose()
{
    // A stale object has only stale descendants, since reading a pose refreshes the ancestors first.
    if (std::exchange(isPoseStale, true))
        return;
    ++poseChanges;
    if (isPoseWatched) {
        for (const auto& component : ownedComponents)
            if (component->hasWoken())
                component->OnPoseChanged();
    }
    for (const auto& child : ownedChildren)
        child->InvalidatePose();
}

const SceneObject::Pose& SceneObject::RefreshPose() const
{
    world = local;
    matrix = Mat4::FromPose(local.position, local.rotation, local.scale);
    if (owner && owner->owner) {
        const Pose& above = owner->worldPose();
        matrix = owner->matrix * matrix;
        world = {matrix.translation(), above.rotation * local.rotation, Scale(above.scale, local.scale)};
    }
    isPoseStale = false;
    return world;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(owner ? owner->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(owner ? owner->rotation().inverse() * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up)
{
    if (const Vec3 way = target - position(); !way.isZero())
        SetRotation(Quat::LookRotation(way, up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const
{
    // Level by level from the top down, each pose being relative to the one above it. An interface is often a dozen
    // levels deep, most of them neither turned nor scaled.
    constexpr int kLevels = 32;
    std::array<const SceneObject*, kLevels> levels;
    int count = 0;
    const SceneObject* above = this;
    for (; above && count < kLevels; above = above->owner)
        levels[count++] = above;
    Vec3 point = above ? above->InverseTransformPoint(worldPoint) : worldPoint;
    while (count > 0) {
        const SceneObject& level = *levels[--count];
        const unsigned shape = level.localShape;
        // Taking away a positive zero changes no bit, and neither does no turn nor a scale of one: such a level
        // leaves a point that no turn keeps as it is, and its pose need not be read.
        constexpr unsigned kNeutral = kUnturned | kUnscaled | kUnmoved;
        if (shape == kNeutral && IsKeptByNoTurn(point))
            continue;
        const Pose& pose = level.local;
        point = point - pose.position;
        if (!(shape & kUnturned) || !IsKeptByNoTurn(point))
            point = pose.rotation.inverse() * point;
        if (!(shape & kUnscaled))
            point = Unscale(point, pose.scale);
    }
    return point;
}

Component& SceneObject::AddComponent(const TypeInfo& type)
{
    auto instance = type.Create();
    if (!dynamic_cast<Component*>(instance.get()))
        throw std::logic_error(type.name + " is not a component");
    Component& component = *ownedComponents.emplace_back(static_cast<Component*>(instance.release()));
    component.host = this;
    heardStays |= static_cast<std::uint8_t>(component.typeInfo()->hooks & kStayHooks);
    if (isLive)
        Lifecycle::current().Refresh(component);
    return component;
}

void SceneObject::GatherStayHooks()
{
    heardStays = 0;
    for (const auto& component : ownedComponents)
        heardStays |= static_cast<std::uint8_t>(component->typeInfo()->hooks & kStayHooks);
}

Described* SceneObject::FindOwn(detail::ComponentTest test) const
{
    for (const auto& component : ownedComponents)
        if (test(*component))
            return component.get();
    return nullptr;
}

Described* SceneObject::FindAbove(detail::ComponentTest test) const
{
    Described* own = FindOwn(test);
    return own || !owner ? own : owner->FindAbove(test);
}

Described* SceneObject::FindBelow(detail::ComponentTest test, Search search) const
{
    Described* found = FindOwn(test);
    for (auto child = ownedChildren.begin(); !found && child != ownedChildren.end(); ++child)
        if (search == Search::All || (*child)->isActive)
            found = (*child)->FindBelow(test, search);
    return found;
}

std::vector<Described*> SceneObject::FindAllOwn(detail::ComponentTest test) const
{
    std::vector<Described*> found;
    for (const auto& component : ownedComponents)
        if (test(*component))
            found.push_back(component.get());
    return found;
}

std::vector<Described*> SceneObject::FindAllBelow(detail::ComponentTest test, Search search) const
{
    std::vector<Described*> found;
    CollectBelow(test, search, found);
    return found;
}

void SceneObject::CollectBelow(detail::ComponentTest test, Search search, std::vector<Described*>& found) const
{
    for (const auto& component : ownedComponents)
        if (test(*component))
            found.push_back(component.get());
    for (const auto& child : ownedChildren)
        if (search == Search::All || child->isActive)
            child->CollectBelow(test, search, found);
}

bool SceneObject::CallOperation(std::string_view name, const DataNode& argument)
{
    bool wasHeard = false;
    for (std::size_t i = 0; i < ownedComponents.size(); ++i)
        wasHeard |= ownedComponents[i]->CallOperation(name, argument);
    return wasHeard;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = Lifecycle::Clone(*original, ParentOrActiveScene(parent));
    Lifecycle::current().Refresh(*copy);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = Lifecycle::Clone(*original, ParentOrActiveScene(parent));
    copy->SetPose(position, rotation);
    Lifecycle::current().Refresh(*copy);
    return copy;
}

void Destroy(Ref<SceneObject> object, float delay)
{
    Lifecycle::current().DestroyLater(object, delay);
}

void Destroy(Ref<Component> component)
{
    Lifecycle::current().DestroyLater(component);
}

void DestroyNow(Ref<SceneObject> object)
{
    if (object)
        Lifecycle::current().DestroyNow(*object);
}

void DestroyNow(Ref<Component> component)
{
    if (component)
        Lifecycle::current().DestroyNow(*component);
}
