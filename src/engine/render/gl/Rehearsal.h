#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/Surface.h"

#include <chrono>
#include <set>

class Renderer;
class SceneObject;

/// Draws a triangle of no size with everything that may come to be shown, hidden objects and templates included.
/// Linking a shader is not enough: a driver compiles it anew for each kind of texture and target that it meets.
class Rehearsal {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    Rehearsal(Painter& painter, CanvasPass& canvasPass) : painter(painter), canvasPass(canvasPass) {}

    /// Leaves the surface's picture as it is.
    void Run(Surface& surface, DrawListSource* canvases, const Materials& extras);
    /// The same for one object and its children, with its interface also drawn over a depth buffer when
    /// `withCovers`.
    void Run(const SceneObject& root, Surface& surface, DrawListSource* canvases, bool withCovers);

    /// Starts drawing what a scene that is built but has not woken yet may show, and the templates, with the meshes of
    /// the scene sent to the card too, a part at a time in `ContinuePreparing`. The rehearsal that follows its waking
    /// then finds most of its work done. What the card is given meanwhile outlives the change of scene.
    void StartPreparing(Ref<SceneObject> root, DrawListSource* canvases);
    /// Goes on until `until` is past, or until nothing is left. Leaves the surface's picture as it is.
    void ContinuePreparing(Surface& surface, std::chrono::steady_clock::time_point until);
    void StopPreparing();
    bool isPreparing() const { return preparation != nullptr; }

private:
    struct Preparation;

    void Rehearse(const SceneObject& root, Surface& surface, DrawListSource* canvases);
    /// What the object and its children draw but the interface.
    void RehearseRenderers(const SceneObject& root, Surface& surface);
    void Rehearse(const Renderer& renderer);
    /// Draws sampled graphics a few dozen at a time, over a depth buffer when `isCovering`.
    void DrawInParts(const DrawList& list, bool isCovering);
    /// Nothing new comes of drawing the same again into the same target, and most renderers share their materials.
    struct Drawn {
        std::set<std::pair<std::shared_ptr<Material>, std::shared_ptr<Texture>>> materials;
        std::set<
            std::tuple<std::shared_ptr<Texture>, std::shared_ptr<Material>, MaskShape, std::shared_ptr<Texture>, bool>>
            graphics;
    };
    void DrawNothing(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> texture = nullptr);
    /// The sampled graphics that are not like one met before in this run.
    DrawList Unseen(DrawList sampled);
    /// Has the pictures that a draw with the material will upload decoded meanwhile, in a full rehearsal.
    void DecodeAhead(const Material& material, const std::shared_ptr<Texture>& texture);
    void DecodeAhead(const std::shared_ptr<Texture>& texture);
    void DecodeAhead(const DrawList& list);

    Painter& painter;
    CanvasPass& canvasPass;
    std::vector<DrawList> graphics;  // sampled during a run
    std::size_t unflushedDraws = 0;
    bool decodesAhead = false;
    std::vector<std::shared_ptr<Texture>> decoding;  // ahead, in this run
    std::shared_ptr<Preparation> preparation;
    /// Of the run under way.
    Drawn* drawn = nullptr;
};
