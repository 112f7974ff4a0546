#pragma once

#include "engine/render/gl/Painter.h"

struct DrawBatch;
struct DrawList;

/// Draws the interface's triangles into whatever is bound.
class CanvasPass {
public:
    CanvasPass();

    /// `depth` is where the canvas stands in clip space, -1 to 1.
    void Draw(Painter& painter, const DrawList& list, float depth = -1);
    /// Draws the lists in order into a target with a depth buffer, and leaves out what a later batch covers.
    void DrawCovering(Painter& painter, std::span<const DrawList> lists);

private:
    /// `layered` tests the plain shader's batches against the depth that `DrawCovering` laid down.
    void Draw(Painter& painter, const DrawBatch& batch, float depth, bool layered = false);

    std::shared_ptr<Material> plain;
    Geometry scratch;
};
