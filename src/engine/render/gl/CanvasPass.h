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

private:
    void Draw(Painter& painter, const DrawBatch& batch, float depth);

    std::shared_ptr<Material> plain;
    Geometry scratch;
};
