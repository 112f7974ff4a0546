#pragma once

#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/SceneryBatches.h"
#include "engine/render/gl/Surface.h"

#include <map>

class Camera;

/// Draws what one camera sees: solid things, the sky behind them, blob shadows on them, then see-through things and
/// the camera's canvases.
class ScenePass {
public:
    ScenePass(Painter& painter, CanvasPass& canvasPass);

    /// Nothing is drawn in the `hidden` rectangles, which something laid over the picture later will cover.
    void Draw(const Camera& camera, Surface& surface, const RenderQueue::PoseCorrections& corrections,
              std::span<const DrawList> canvases, std::span<const Rect> hidden = {});
    /// `Draw` in two halves, between which other cameras may start and finish in slots of their own: the solid things
    /// and the sky, then what reads the picture's depth back and what lies over it. Each slot keeps its queue.
    void Start(const Camera& camera, Surface& surface, const RenderQueue::PoseCorrections& corrections,
               std::span<const Rect> hidden, std::size_t slot);
    /// `Start` in two parts: what the camera sees is gathered into the slot's queue, then its solid things and sky
    /// are drawn.
    void Gather(const Camera& camera, const Surface& surface, const RenderQueue::PoseCorrections& corrections,
                std::span<const Rect> hidden, std::size_t slot);
    void DrawSolid(const Camera& camera, Surface& surface, std::span<const Rect> hidden, std::size_t slot);
    /// Whether the solid things gathered in the slot, or the camera's sky, show one of the textures.
    bool SolidShows(const Camera& camera, std::size_t slot, std::span<const Texture* const> textures) const;
    /// What the slot's queue can cover of its target, as `RenderQueue::QueuedArea` says.
    std::optional<Rect> QueuedArea(std::size_t slot, float margin) const { return queues.at(slot)->QueuedArea(margin); }
    void Finish(const Camera& camera, Surface& surface, std::span<const DrawList> canvases, std::size_t slot);
    void EndFrame() { scenery.DropUnused(); }
    /// Draw nothing with the shadows' shader, and with the camera's sky if it has one, as `Draw` would.
    void RehearseShadows(Surface& surface);
    void RehearseSky(const Camera& camera, Surface& surface);

private:
    /// What `Finish` draws, over the solid things of the camera whose buffers are bound.
    void DrawOver(const Camera& camera, Surface& surface, std::span<const DrawList> canvases, RenderQueue& queue);
    void DrawItems(std::span<const RenderQueue::Item> items);
    /// The camera's sky, behind whatever the solid things left bare.
    void DrawSky(const Camera& camera);
    void DrawShadows(const Camera& camera, Surface& surface, const RenderQueue& queue);
    void DrawSeeThrough(const Camera& camera, RenderQueue& queue, std::span<const DrawList> canvases);

    Painter& painter;
    CanvasPass& canvasPass;
    SceneryBatches scenery;
    // Kept from one camera and one frame to the next, one for each slot.
    std::vector<std::unique_ptr<RenderQueue>> queues;
    Geometry testedShadows;
    Geometry untestedShadows;  // where the surface cannot test depth while it is read, or the near plane cuts them
    std::vector<RenderQueue::Item> nearer;
    std::shared_ptr<Material> defaultSky;
    std::shared_ptr<Material> blob;
    std::shared_ptr<Material> testedBlob;
    std::shared_ptr<Material> copy;
    Geometry shadowPrism;  // of size one, which each shadow is scaled from
    /// The outlines of the sky's clouds, by how many columns of cells a picture shows.
    std::map<std::pair<int, int>, GlGeometry> cloudCells;
};
