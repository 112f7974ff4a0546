#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class Camera;
class Material;
class SceneObject;
class Texture;

struct DrawVertex {
    Vec2 position;                 // pixels of the target, origin bottom left
    Vec2 uv;                       // origin bottom left
    Color color = Color::White();  // multiplies the texture; straight alpha
    Vec2 maskUv;                   // 0..1 across the batch's mask
};

/// What is kept of a batch, in the square that `DrawVertex::maskUv` spans.
enum class MaskShape { None, Rectangle, Ellipse, TextureAlpha };

/// Flat triangles that share their state. Either winding is drawn.
struct DrawBatch {
    std::vector<DrawVertex> vertices;    // three to a triangle
    std::shared_ptr<Texture> texture;    // none: plain white, or the material's own "_MainTex"
    std::shared_ptr<Material> material;  // none: the plain interface shader
    std::optional<Rect> clip;            // pixels of the target
    MaskShape mask = MaskShape::None;
    std::shared_ptr<Texture> maskTexture;
    /// Every triangle reads `texture` at no more than `kLargestLevelTexelsPerPixel`, where the driver's bias of mipmaps
    /// keeps to its largest level anyway: read from that level alone, a pixel needs no level worked out for it, which
    /// in software is a fifth of what it costs to read, and the picture stays the same to the bit.
    bool readsLargestLevel = false;

    static constexpr float kLargestLevelTexelsPerPixel = 1.51f;
    /// A smooth picture with mipmaps, read by the plain interface shader, whose reads follow the triangles.
    bool mayReadLargestLevel() const;
};

/// A part of the target that a batch paints over in opaque colour, hiding whatever was drawn there before it.
struct DrawCover {
    Rect area;  // pixels of the target
    std::size_t batch = 0;
};

/// One canvas for one frame, back to front.
struct DrawList {
    std::vector<DrawBatch> batches;
    /// In a camera's list, things nearer than this along its forward axis cover the canvas.
    float planeDistance = 0.0f;
    std::vector<DrawCover> covers;
    /// Emptied batches, whose storage the next ones take over.
    std::vector<DrawBatch> spare;

    /// Empties the list for another frame, and keeps its storage.
    void Clear();
    /// Appends an empty batch.
    DrawBatch& AddBatch();
    /// Drops the batches that have no triangles, and points each cover to the batch that is kept in its place.
    void DropEmptyBatches();

private:
    void Recycle(DrawBatch& batch);
};

/// The canvases of one camera or of the overlay for one frame, back to front. Their storage is kept from one frame to
/// the next, so that a steady frame allocates nothing for them.
class DrawLists {
public:
    /// Starts another frame.
    void Clear() { used = 0; }
    /// An empty list at the end.
    DrawList& Add();
    /// Takes back the last list added.
    void DropLast() { --used; }
    std::span<const DrawList> all() const { return std::span(lists).first(used); }
    std::span<DrawList> all() { return std::span(lists).first(used); }

private:
    std::vector<DrawList> lists;
    std::size_t used = 0;
};

/// Whatever turns interface widgets into triangles; see `Graphics::SetDrawListSource`.
class DrawListSource {
public:
    virtual ~DrawListSource() = default;

    /// Appends, back to front, the canvases of `camera`, or those of the overlay when it is null.
    virtual void CollectDrawLists(const Camera* camera, Vec2 targetSize, DrawLists& lists) = 0;
    /// A triangle of no size for each graphic below `root`, shown or not, in the state that it would be drawn in.
    virtual DrawList SampleGraphics(const SceneObject& root) = 0;
};
