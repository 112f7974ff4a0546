#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Engine.h"

class DrawListSource;
class FrameRenderer;
class Material;
class SceneObject;
class Window;

enum class WindowMode { FullScreen, Windowed, Offscreen };

/// A graphics card multisamples; in software it is much cheaper to filter the finished picture.
enum class EdgeSmoothing { Automatic, Multisample, Filter };

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Those that the graphics card holds once the frame is drawn.
    int pictures = 0;
    /// Shaders compiled since the window opened, one for each set of definitions.
    int shaders = 0;
    /// Draws that the compiling threads now running have made.
    int compiledAhead = 0;
    /// Pictures sent to the card since the window opened, whole or in part.
    int uploads = 0;
};

/// Draws the cameras and the interface. Until a window is opened it does nothing, and touches neither SDL nor GL.
class Graphics final : public System {
public:
    Graphics();
    ~Graphics() override;

    /// Throws a `std::runtime_error` whose message tells the user what to do. A window that is off screen draws only
    /// when `DrawNow` or `Capture` asks for it.
    void OpenWindow(WindowMode mode, EdgeSmoothing smoothing = EdgeSmoothing::Automatic);
    bool hasWindow() const { return window != nullptr; }

    /// The source must stay until it is replaced, or be cleared with null.
    void SetDrawListSource(DrawListSource* source) { drawListSource = source; }

    /// Has the next frame compile every shader, decode every picture and build every mesh that the scenes and templates
    /// hold, shown or not. Call it behind a fade, and none of them will stop the game when it first appears.
    /// `extras` are materials that code will put on meshes later.
    void Rehearse(std::vector<std::shared_ptr<Material>> extras = {});
    /// Over the next frames, a part in each, draws unseen what a scene that is built but has not woken yet may show,
    /// and the templates, and sends its pictures and meshes to the card, while a screen in between is shown. The
    /// rehearsal after the scene has woken then finds most of its work done. Stops at the next change of scene.
    void Prepare(Ref<SceneObject> root);
    bool isPreparing() const;
    /// Compiles, over the next frames, what the object and its children may show, shown or not, its cameras'
    /// post-processing included. Each frame compiles one more shader at most, so a fade or a plain screen goes on
    /// moving meanwhile, and the object's first frame has nothing left to compile. Replaces one still under way.
    ///
    /// Where a second context can be had, a thread of its own draws the same from the next frame on. What it compiles
    /// goes into the driver's shader cache, and costs the main thread only a few milliseconds then.
    void WarmUp(Ref<SceneObject> root);
    /// Has only that thread draw what the object may show, for an object that is not yet to be compiled for here:
    /// whatever it has done when the object first shows, the object's first frame takes from the cache.
    void CompileAhead(Ref<SceneObject> root);
    /// On by default. Off, warm-ups compile only on the main thread, as where there is no second context.
    void AllowCompilingAhead(bool isAllowed);
    /// Waits until the thread has compiled all that it was given. The game never calls this.
    void FinishCompilingAhead();

    /// Draws the world as it stands, and waits until the picture is finished.
    void DrawNow();
    /// Draws the world as it stands and reads the picture back. Opens a window off screen if there is none.
    Image Capture();
    /// Of the last picture drawn.
    FrameStats stats() const;

    void BeginFrame() override;
    void Draw() override;

private:
    std::unique_ptr<Window> window;
    std::unique_ptr<FrameRenderer> renderer;
    DrawListSource* drawListSource = nullptr;
};
