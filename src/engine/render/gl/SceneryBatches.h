#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Painter.h"

/// Merges the meshes that stand still into one for each material and neighbourhood. A batch is rebuilt whenever its
/// members differ from the last frame's, so scenery can still be moved, hidden or recoloured.
class SceneryBatches {
public:
    /// Takes the queue's scenery. Cameras that see different `layers` have different batches.
    void Draw(Painter& painter, RenderQueue& queue, std::uint32_t layers);
    /// Drops the batches that no camera has asked for since the last call.
    void DropUnused();

private:
    using Key = std::tuple<const Material*, std::uint32_t, int, int, int>;

    /// A member's box, and its indices in the batch's geometry.
    struct Part {
        Bounds bounds;
        int first = 0;
        int count = 0;
    };

    struct Batch {
        std::vector<RenderQueue::Item> members;
        std::vector<RenderQueue::Item> arriving;
        GlGeometry geometry;
        Bounds bounds;
        std::vector<Part> parts;  // in the order that they were merged
        bool isUsed = false;
    };

    void Refresh(Batch& batch);
    /// Leaves out the members that the camera's hidden parts hide wholly.
    static void DrawShown(Painter& painter, const RenderQueue& queue, const Batch& batch);

    std::map<Key, Batch> batches;
    // Kept from one frame to the next.
    std::vector<Batch*> present;
    std::vector<std::pair<float, std::size_t>> order;
    Geometry merged;  // what the batch being rebuilt is made of, before it goes to the card
    // The members' tops, negated, and their places, in the order that they are merged.
    std::vector<std::pair<float, std::size_t>> tops;
};
