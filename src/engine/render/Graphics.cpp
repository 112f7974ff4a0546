/*
 * Hands every request on to a renderer that draws into a window. OpenWindow makes the two
 * together, and until it has run, the calls that need a renderer quietly do nothing. A window on
 * screen is drawn and swapped by Draw. One off screen is skipped there and drawn by DrawNow, on
 * which Capture builds.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/render/gl/Window.h"

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::OpenWindow(WindowMode mode, EdgeSmoothing smoothing)
{
    // The old renderer goes while its window still stands, and both are gone before a new window
    // opens.
    renderer.reset();
    window.reset();
    auto opened = std::make_unique<Window>(mode);
    // Automatic gives 4 samples on a graphics card and 0 in software, while Multisample asks for 4
    // even in software.
    const bool isMultisampled =
        smoothing == EdgeSmoothing::Multisample || (smoothing == EdgeSmoothing::Automatic && !opened->isSoftware());
    renderer =
        std::make_unique<FrameRenderer>(isMultisampled ? 4 : 0, opened->isSoftware(), opened->readsDepthWhileTesting());
    // Stored last, so that hasWindow() stays false if making the renderer throws.
    window = std::move(opened);
}

void Graphics::Rehearse(std::vector<std::shared_ptr<Material>> extras)
{
    if (renderer)
        renderer->RehearseNextFrame(std::move(extras));
}

void Graphics::Prepare(Ref<SceneObject> root)
{
    if (renderer)
        renderer->Prepare(root);
}

bool Graphics::isPreparing() const
{
    return renderer && renderer->isPreparing();
}

void Graphics::WarmUp(Ref<SceneObject> root)
{
    if (renderer)
        renderer->WarmUp(root);
}

void Graphics::CompileAhead(Ref<SceneObject> root)
{
    if (renderer)
        renderer->CompileAhead(root);
}

void Graphics::AllowCompilingAhead(bool isAllowed)
{
    if (renderer)
        renderer->AllowCompilingAhead(isAllowed);
}

void Graphics::FinishCompilingAhead()
{
    if (renderer)
        renderer->FinishCompilingAhead();
}

void Graphics::DrawNow()
{
    if (!window)
        OpenWindow(WindowMode::Offscreen);
    renderer->Render(drawListSource);
    glFinish();
}

Image Graphics::Capture()
{
    DrawNow();
    return renderer->Read();
}

FrameStats Graphics::stats() const
{
    return renderer ? renderer->stats() : FrameStats();
}

void Graphics::BeginFrame()
{
    if (window && !window->isOffscreen())
        window->ReportSize();
}

void Graphics::Draw()
{
    if (!window || window->isOffscreen())
        return;
    renderer->Render(drawListSource);
    renderer->Present(Screen::placeInWindow());
    window->Swap();
}
