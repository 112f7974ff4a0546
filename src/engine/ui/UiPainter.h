#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

class SceneObject;
class UiCanvas;
class UiMask;

/// The side of a line that `inward` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

/// Where all of these overlap; everywhere when there are none.
using ConvexRegion = std::span<const HalfPlane>;

/// Walks a canvas and turns its graphics into batches of triangles.
class UiPainter {
public:
    /// Into an empty list.
    static void Paint(const UiCanvas& canvas, Vec2 targetSize, DrawList& list);

    // For `UiGraphic::Paint`, in the space of the graphic's object.

    void Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material);
    void Quad(const Rect& area, const Rect& uv, Color color, ConvexRegion region = {});
    /// Says that the area is painted over in opaque colour, once its quads are in. Only an upright area that no mask
    /// or fade touches counts.
    void Cover(const Rect& area);
    /// What the groups above leave; `Quad` applies it.
    float alpha() const { return state.alpha; }
    float pixelsPerUnit() const;
    /// The same along the axis that shrinks the most.
    float leastPixelsPerUnit() const;

private:
    /// The flat part of a transformation.
    struct Frame {
        Vec2 origin;
        Vec2 right = {1, 0};
        Vec2 up = {0, 1};

        Vec2 operator*(Vec2 point) const { return origin + right * point.x + up * point.y; }
        Frame operator*(const Frame& inner) const;
        Frame inverse() const;
        float area() const { return right.x * up.y - right.y * up.x; }
    };

    /// What an object hands down to its children.
    struct State {
        Frame toPixels;
        float alpha = 1.0f;
        std::optional<Rect> clip;
        MaskShape mask = MaskShape::None;
        std::shared_ptr<Texture> maskTexture;
        Frame pixelsToMask;
        /// Those of a picture mask drawn large enough that its opaque parts keep whatever is drawn there whole.
        const std::vector<Sprite::MaskPart>* maskParts = nullptr;
    };

    explicit UiPainter(DrawList& list) : list(list) {}

    void PaintObject(const SceneObject& object);
    void PaintChild(const SceneObject& child);
    void EnterMask(const UiMask& mask);
    /// Adds the triangles of a convex polygon, in the graphic's space, to a batch.
    void Add(DrawBatch& batch, const std::vector<Vec2>& polygon, const Rect& area, const Rect& uv, Color color);
    /// Adds the polygon in two batches of its own: where the mask is opaque with no mask, and the rest with it.
    void AddByMask(const std::vector<Vec2>& polygon, const Rect& area, const Rect& uv, Color color);

    DrawList& list;
    State state;
};
