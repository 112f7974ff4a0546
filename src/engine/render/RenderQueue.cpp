#include "engine/render/RenderQueue.h"

#include "engine/scene/SceneObject.h"

const RenderQueue::PoseCorrections RenderQueue::kNoCorrections;

void RenderQueue::PoseCorrections::Sort()
{
    std::ranges::sort(corrections, {}, &std::pair<const SceneObject*, Mat4>::first);
}

const Mat4* RenderQueue::PoseCorrections::Find(const SceneObject* object) const
{
    const auto found = std::ranges::lower_bound(corrections, object, {}, &std::pair<const SceneObject*, Mat4>::first);
    return found != corrections.end() && found->first == object ? &found->second : nullptr;
}

void RenderQueue::Clear()
{
    hidden = {};
    solid.clear();
    seeThrough.clear();
    scenery.clear();
    looseUsed = 0;
    corrections = &kNoCorrections;
}

void RenderQueue::Begin(const SceneObject& camera, const Mat4& projection, const PoseCorrections& corrections)
{
    Clear();
    this->corrections = &corrections;
    cameraPose = PoseOf(camera);
    // A camera does not shrink with its parents.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction = cameraPose.columns[axis].xyz().normalized();
        cameraPose.columns[axis] = {direction.x, direction.y, direction.z, 0};
    }
    worldToClip = projection * cameraPose.inverse();
    verticalZoom = std::abs(projection.columns[1].y);

    const Mat4 rows = worldToClip.transposed();
    for (int axis = 0; axis < 3; ++axis) {
        viewPlanes[2 * axis] = rows.columns[3] + rows.columns[axis];
        viewPlanes[2 * axis + 1] = rows.columns[3] - rows.columns[axis];
    }
}

Mat4 RenderQueue::PoseOf(const SceneObject& object) const
{
    for (const SceneObject* above = &object; above && !corrections->empty(); above = above->parent().get())
        if (const Mat4* found = corrections->Find(above))
            return *found * object.worldMatrix();
    return object.worldMatrix();
}

bool RenderQueue::IsInView(const Bounds& bounds) const
{
    return std::ranges::all_of(viewPlanes, [&](Vec4 plane) {
        return Dot(plane.xyz(), bounds.center()) + Dot(Abs(plane.xyz()), bounds.extents()) + plane.w >= 0;
    });
}

void RenderQueue::AddMesh(const std::shared_ptr<Mesh>& mesh, std::span<const std::shared_ptr<Material>> materials,
                          const Mat4& pose, bool isScenery)
{
    const Mesh::Slots& slots = mesh->slots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto& material = materials[std::min(slot, materials.size() - 1)];
        if (!material || slots[slot].indices.empty())
            continue;
        Item item{.material = material, .mesh = mesh, .slot = static_cast<int>(slot), .pose = pose};
        if (isScenery && material->state.isSolid())
            scenery.push_back(std::move(item));
        else if (const Bounds bounds = Transformed(mesh->bounds(), pose);
                 IsInView(bounds) && !IsHidden(bounds, *material))
            Add(std::move(item), bounds.center());
    }
}

void RenderQueue::HideIn(std::span<const Rect> rects, Vec2 size)
{
    hidden = rects;
    targetSize = size;
}

bool RenderQueue::IsHidden(const Bounds& bounds, const Material& material) const
{
    // Only a draw that tests depth fails in a hidden part, and only one whose copies all stand where the mesh does.
    return material.state.depthTest && material.shader() && material.shader()->copies() == 1 && IsWhollyHidden(bounds);
}

bool RenderQueue::IsWhollyHidden(const Bounds& bounds) const
{
    const std::optional<Outline> outline = hidden.empty() ? std::nullopt : OutlineOf(bounds);
    return outline && std::ranges::any_of(hidden, [&](const Rect& rect) {
               return outline->from.x >= rect.x && outline->from.y >= rect.y && outline->to.x <= rect.max().x &&
                      outline->to.y <= rect.max().y;
           });
}

bool RenderQueue::MayHideSomeOf(const Bounds& bounds) const
{
    if (hidden.empty())
        return false;
    // Without an outline, what lies inside the box may still have one.
    const std::optional<Outline> outline = OutlineOf(bounds);
    return !outline || std::ranges::any_of(hidden, [&](const Rect& rect) {
        return outline->from.x < rect.max().x && rect.x < outline->to.x && outline->from.y < rect.max().y &&
               rect.y < outline->to.y;
    });
}

std::optional<RenderQueue::Outline> RenderQueue::OutlineOf(const Bounds& bounds, const Mat4& toClip,
                                                           bool mayReachNearest) const
{
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 clip = toClip * Vec4{point.x, point.y, point.z, 1};
        // A box that reaches behind the camera has no outline on the screen; one that touches the nearest depth
        // would pass where the hidden parts were cleared to it.
        if (!(clip.w > 0) || !(mayReachNearest || clip.z > -clip.w * kNearestShare))
            return std::nullopt;
        const Vec2 at{clip.x / clip.w, clip.y / clip.w};
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // To pixels, a pixel wider all round than the box, for the rounding of the vertices on the card.
    const Vec2 from = Scale((low + Vec2::One()) / 2, targetSize) - Vec2::One();
    const Vec2 to = Scale((high + Vec2::One()) / 2, targetSize) + Vec2::One();
    return Outline{from, to};
}

std::optional<Rect> RenderQueue::QueuedArea(float margin) const
{
    Vec2 from = targetSize, to{};
    for (const std::vector<Item>* items : {&solid, &seeThrough, &scenery}) {
        for (const Item& item : *items) {
            const Shader* shader = item.material->shader().get();
            if (!shader || shader->copies() != 1)
                return std::nullopt;
            const Bounds own = item.mesh ? item.mesh->bounds() : item.loose->Measure();
            // Scenery comes whether it is in view or not, and is left out as it is merged.
            if (!IsInView(Transformed(own, item.pose)))
                continue;
            // The corners of the mesh's own box, which a turn would widen as a box along the world's axes.
            const std::optional<Outline> outline = OutlineOf(own, worldToClip * item.pose, true);
            if (!outline)
                return std::nullopt;
            from = {std::min(from.x, outline->from.x), std::min(from.y, outline->from.y)};
            to = {std::max(to.x, outline->to.x), std::max(to.y, outline->to.y)};
        }
    }
    // Whole pixels inside the target, so that a picture cut to them reads its pixels as the whole one did.
    const Vec2 low{std::max(0.0f, std::floor(from.x - margin)), std::max(0.0f, std::floor(from.y - margin))};
    const Vec2 high{std::min(targetSize.x, std::ceil(to.x + margin)), std::min(targetSize.y, std::ceil(to.y + margin))};
    if (!(low.x < high.x && low.y < high.y))
        return Rect{};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

float RenderQueue::PixelsAcross(const Bounds& bounds) const
{
    const Vec3 centre = bounds.center();
    const float distance = (worldToClip * Vec4{centre.x, centre.y, centre.z, 1}).w;
    const float radius = bounds.extents().length();
    if (!(distance > radius) || targetSize.y <= 0)
        return std::numeric_limits<float>::infinity();
    return 2 * radius / distance * verticalZoom * targetSize.y / 2;
}

Geometry& RenderQueue::AddLoose(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture, Vec3 centre,
                                int order, Room room)
{
    if (looseUsed == looseGeometry.size())
        looseGeometry.push_back(std::make_unique<Geometry>());
    // Renderers come in another order from frame to frame: the smallest free storage that fits is taken, or else
    // the largest, so that a large one is not grown again in the place of a small one.
    const auto fits = [&room](const Geometry& kept) {
        return kept.vertices.capacity() >= room.vertices && kept.indices.capacity() >= room.indices;
    };
    const auto size = [](const Geometry& kept) { return kept.vertices.capacity() + kept.indices.capacity(); };
    if (room.vertices + room.indices > 0) {
        std::size_t chosen = looseUsed;
        for (std::size_t index = looseUsed + 1; index < looseGeometry.size(); ++index) {
            const Geometry& kept = *looseGeometry[index];
            const Geometry& best = *looseGeometry[chosen];
            if (fits(best) ? fits(kept) && size(kept) < size(best) : fits(kept) || size(kept) > size(best))
                chosen = index;
        }
        std::swap(looseGeometry[looseUsed], looseGeometry[chosen]);
    }
    Geometry& geometry = *looseGeometry[looseUsed++];
    geometry.vertices.clear();
    geometry.indices.clear();
    // A renderer whose need grows a little each frame, as a trail does, grows its storage by halves, not each time.
    const auto makeRoom = [](auto& list, std::size_t size) {
        if (list.capacity() < size)
            list.reserve(std::max(size, list.capacity() + list.capacity() / 2));
    };
    makeRoom(geometry.vertices, room.vertices);
    makeRoom(geometry.indices, room.indices);
    if (material)
        Add({.material = std::move(material), .texture = std::move(texture), .loose = &geometry, .order = order},
            centre);
    return geometry;
}

void RenderQueue::Add(Item item, Vec3 centre)
{
    const float depth = Dot(centre - cameraPosition(), cameraForward());
    item.depth = std::isfinite(depth) ? depth : 0;
    item.order += item.material->state.order;
    (item.material->state.isSolid() ? solid : seeThrough).push_back(std::move(item));
}

void RenderQueue::Sort()
{
    // Each sort breaks ties by the order before it, as a stable sort would, but needs no buffer of its own.
    const auto rankInTurn = [](std::vector<Item>& items) {
        for (std::size_t index = 0; index < items.size(); ++index)
            items[index].rank = index;
    };
    rankInTurn(solid);
    std::ranges::sort(solid, {}, [](const Item& item) { return std::pair(item.depth, item.rank); });
    // Materials rank by their nearest use rather than by address, so that a picture repeats exactly.
    firstUses.clear();
    for (std::size_t index = 0; index < solid.size(); ++index)
        firstUses.emplace_back(solid[index].material.get(), index);
    std::ranges::sort(firstUses);
    for (std::size_t index = 0; index < solid.size(); ++index) {
        const Material* material = solid[index].material.get();
        const auto first = std::ranges::lower_bound(firstUses, std::pair(material, std::size_t{0}));
        solid[index].rank = first->second * solid.size() + index;
    }
    std::ranges::sort(solid, {}, &Item::rank);
    rankInTurn(seeThrough);
    std::ranges::sort(seeThrough, {}, [](const Item& item) { return std::tuple(item.order, -item.depth, item.rank); });
}

void AddQuad(Geometry& geometry, Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv)
{
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    const Vec3 normal = Cross(up, right).normalized();
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec3 position = centre + right * (2 * corner.x - 1) + up * (2 * corner.y - 1);
        geometry.vertices.push_back({position, normal, uv.min() + Scale(uv.size(), corner), color});
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        geometry.indices.push_back(first + corner);
}
