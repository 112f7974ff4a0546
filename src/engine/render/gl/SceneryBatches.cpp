#include "engine/render/gl/SceneryBatches.h"

namespace {

/// Small enough that most of a long level is culled.
constexpr float kCellSize = 10;

bool IsSame(const RenderQueue::Item& a, const RenderQueue::Item& b)
{
    return a.mesh == b.mesh && a.slot == b.slot && a.pose == b.pose;
}

}  // namespace

void SceneryBatches::Draw(Painter& painter, RenderQueue& queue, std::uint32_t layers)
{
    present.clear();
    for (RenderQueue::Item& item : queue.scenery) {
        const Vec3 cell = item.pose.TransformPoint(item.mesh->bounds().center()) / kCellSize;
        Batch& batch =
            batches[{item.material.get(), layers, RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}];
        if (batch.arriving.empty())
            present.push_back(&batch);
        batch.arriving.push_back(std::move(item));
    }
    for (Batch* batch : present)
        Refresh(*batch);

    std::erase_if(present, [&](const Batch* batch) { return !queue.IsInView(batch->bounds); });
    // Near to far, and in the order of the queue where they are as near.
    order.clear();
    for (std::size_t index = 0; index < present.size(); ++index)
        order.emplace_back(Dot(present[index]->bounds.center(), queue.cameraForward()), index);
    std::ranges::sort(order);
    const Material* inUse = nullptr;
    for (const auto& [depth, index] : order) {
        const Batch* batch = present[index];
        const Material& material = *batch->members.front().material;
        if (std::exchange(inUse, &material) != &material)
            painter.Use(material);
        DrawShown(painter, queue, *batch);
    }
}

void SceneryBatches::DrawShown(Painter& painter, const RenderQueue& queue, const Batch& batch)
{
    // Behind a card the members' triangles would only fail the depth test, but each still costs the main thread its
    // vertices and the drawing threads their tiles. The batch is drawn in runs of the others rather than merged again
    // without them, which would be done again whenever the camera or a card moved, and again for every other camera.
    const Material& material = *batch.members.front().material;
    if (!queue.MayHideSomeOf(batch.bounds)) {
        painter.Draw(batch.geometry);
        return;
    }
    int from = 0, to = 0;
    for (const Part& part : batch.parts) {
        if (queue.IsHidden(part.bounds, material)) {
            if (to > from)
                painter.Draw(batch.geometry, from, to - from);
            from = part.first + part.count;
        }
        to = part.first + part.count;
    }
    if (to > from)
        painter.Draw(batch.geometry, from, to - from);
}

void SceneryBatches::DropUnused()
{
    std::erase_if(batches, [](const auto& entry) { return !entry.second.isUsed; });
    for (auto& [key, batch] : batches)
        batch.isUsed = false;
}

void SceneryBatches::Refresh(Batch& batch)
{
    if (!std::ranges::equal(batch.members, batch.arriving, IsSame)) {
        // Copied rather than swapped, so that each list keeps the largest storage it has needed: swapped, the two
        // would trade sizes, and the smaller grow again in the next frame.
        batch.members.assign(batch.arriving.begin(), batch.arriving.end());
        merged.vertices.clear();
        merged.indices.clear();
        // Highest first: every camera looks down on the world, so what stands higher tends to lie in front of what
        // stands lower, a prop in front of the ground under it and the ground in front of the rock beneath, and the
        // software renderer tests depth before it shades. The order follows the members' places, not the camera, so a
        // batch is merged once for every camera, and of two surfaces at one depth the same one shows from all of them.
        tops.clear();
        for (std::size_t index = 0; index < batch.members.size(); ++index) {
            const RenderQueue::Item& item = batch.members[index];
            tops.emplace_back(-Transformed(item.mesh->bounds(), item.pose).max.y, index);
        }
        // Equal tops keep the order they came in by their index, which a stable sort would do with a buffer of its own.
        std::ranges::sort(tops);
        batch.parts.clear();
        for (const auto& [top, index] : tops) {
            const RenderQueue::Item& item = batch.members[index];
            const auto first = static_cast<int>(merged.indices.size());
            merged.Append(item.mesh->slots()[item.slot], item.pose);
            batch.parts.push_back(
                {Transformed(item.mesh->bounds(), item.pose), first, static_cast<int>(merged.indices.size()) - first});
        }
        batch.geometry.Upload(merged, GL_STATIC_DRAW);
        batch.bounds = merged.Measure();
    }
    batch.arriving.clear();
    batch.isUsed = true;
}
