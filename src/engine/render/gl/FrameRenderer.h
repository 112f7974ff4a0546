#pragma once

#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/ScenePass.h"

class RenderTexture;

/// Puts a frame together: the cameras that draw into textures, those that draw to the screen, then the overlay.
class FrameRenderer {
public:
    /// A lighter dimmer that the overlay lays before anything else: the first quad of the first batch of one of its
    /// lists, which the last camera's finishing pass may lay in its place.
    struct Dimmer {
        Color color;
        std::size_t list = 0;  // among the overlay's lists
    };

    /// `samples` is 0 to smooth edges after the fact in place of multisampling. `isSoftware` hands the drawing threads
    /// their work in pieces, as the main thread goes on. `readsDepthWhileTesting` lets the shadows test the depth that
    /// they read, as `Window` says.
    explicit FrameRenderer(int samples, bool isSoftware = false, bool readsDepthWhileTesting = false);
    ~FrameRenderer();

    void Render(DrawListSource* canvases);
    void RehearseNextFrame(Rehearsal::Materials extras) { dueRehearsal = std::move(extras); }
    void WarmUp(Ref<SceneObject> root);
    /// Has the next frames draw unseen what the scene that is built but not yet woken may show, a part in each, as
    /// `Graphics::Prepare` tells.
    void Prepare(Ref<SceneObject> root) { duePreparation = root; }
    bool isPreparing() const { return duePreparation || rehearsal.isPreparing(); }
    /// Has the compiling thread, if there is one, draw what the object may show; nothing is compiled here for it.
    void CompileAhead(Ref<SceneObject> root) { dueHandOvers.push_back({root, false}); }
    /// Until this is called with false, a warm-up starts threads with contexts of their own where it can. They end at
    /// a change of scene that finds them with nothing to do.
    void AllowCompilingAhead(bool isAllowed);
    /// Waits until the compiling thread has drawn all that it was given.
    void FinishCompilingAhead();
    /// Scales the last picture into a part of the window, with black around it.
    void Present(Rect place);
    Image Read() const { return screen->Read(); }
    FrameStats stats() const;

private:
    /// Those of `camera`, or of the overlay when it is null. They hold until the same are collected again.
    std::span<const DrawList> CollectCanvases(DrawListSource* source, const Camera* camera);
    /// Leaves out what falls in the `hidden` rectangles of the surface.
    void DrawCamera(const Camera& camera, Surface& surface, DrawListSource* canvases,
                    std::span<const Rect> hidden = {});
    /// A camera that films into a texture, in two halves: its solid things and sky, then the rest and the copy into
    /// the texture. The first halves of all such cameras come before any second one.
    void StartIntoTexture(const Camera& camera, DrawListSource* canvases, std::size_t slot);
    /// Where in its texture the camera's gathered things can draw, for the interface to leave the rest out.
    Rect DrawnPart(const Camera& camera, DrawListSource* canvases, std::size_t slot);
    static bool HasPassesOfItsOwn(const Camera& camera);
    void FinishIntoTexture(const Camera& camera, DrawListSource* canvases, std::size_t slot);
    Surface& SurfaceFor(const Camera& camera);

    /// `hasDrawn` tells whether the camera drew anything over its background.
    void PostProcessCamera(const Camera& camera, Surface& surface, bool hasDrawn, std::span<const Rect> hidden = {});
    void DrawOverlay(std::span<const DrawList> overlay);
    /// Compiles the next shader that the object being warmed up lacks, and forgets the object once it lacks none.
    void ContinueWarmUp(DrawListSource* canvases);
    /// Draws, with nothing to see, whatever the object may show, its cameras' sky and post-processing included, at the
    /// start or at the end.
    void RehearseObject(const SceneObject& root, DrawListSource* canvases, bool camerasFirst);
    /// Gives the compiling thread the draws of the objects that wait for it, starting it if it is not running yet.
    void HandOver(DrawListSource* canvases);
    /// Keeps the painter's view of the compiling threads the same as this one's.
    void UseCompiler(std::unique_ptr<ShaderCompiler> started);

    int samples;
    bool readsDepthWhileTesting;
    Painter painter;
    CanvasPass canvasPass;
    ScenePass scenePass{painter, canvasPass};
    PostPass postPass;
    Rehearsal rehearsal{painter, canvasPass};
    std::optional<Rehearsal::Materials> dueRehearsal;
    Ref<SceneObject> warmingUp;
    Ref<SceneObject> duePreparation;
    /// With whether the thread should start from the last of its draws, as the main thread compiles the same.
    std::vector<std::pair<Ref<SceneObject>, bool>> dueHandOvers;
    bool mayCompileAhead = true;
    std::unique_ptr<ShaderCompiler> compiler;
    Ref<SceneObject> lastScene;
    RenderQueue::PoseCorrections corrections;
    // Kept from one frame to the next, so that a steady frame allocates nothing for them.
    std::vector<Camera*> cameras;
    std::vector<std::pair<const Camera*, DrawLists>> canvasLists;  // until the scene changes
    std::vector<Rect> hidden;
    bool isScreenDimmed = false;   // whether this frame's overlay all but hides the screen's cameras
    std::optional<Dimmer> dimmer;  // this frame's
    bool isDimmerLaid = false;     // by the last camera's finishing pass, in place of the overlay
    const Camera* lastOnScreen = nullptr;
    Bands bands;
    std::vector<bool> drawnAtStart;      // whether each camera that films into a texture drew in its first half
    std::vector<const Texture*> filmed;  // the textures that those cameras film into

    std::optional<Surface> screen;
    std::map<std::weak_ptr<RenderTexture>, Surface, std::owner_less<>> textureSurfaces;
    GlObject<GlKind::Framebuffer> textureFramebuffer;
};
