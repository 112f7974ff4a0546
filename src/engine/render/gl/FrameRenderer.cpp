#include "engine/render/gl/FrameRenderer.h"

#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

#include <malloc.h>

namespace {

RenderQueue::PoseCorrections BlendBodies()
{
    RenderQueue::PoseCorrections corrections;
    for (const BlendedPose& pose : Physics::BlendedPoses()) {
        const Quat turn = pose.rotation * pose.object->rotation().inverse();
        corrections[pose.object] = Mat4::FromPose(pose.position - turn * pose.object->position(), turn, Vec3::One());
    }
    return corrections;
}

std::vector<DrawList> CollectCanvases(DrawListSource* source, const Camera* camera)
{
    std::vector<DrawList> lists;
    if (source)
        source->CollectDrawLists(camera, camera ? camera->pixelSize() : Screen::size(), lists);
    return lists;
}

}  // namespace

FrameRenderer::FrameRenderer(int samples) : samples(samples) {}

void FrameRenderer::Render(DrawListSource* canvases)
{
    const PixelSize size{Screen::width(), Screen::height()};
    if (!screen || screen->size() != size)
        screen.emplace(size, samples);
    const bool isNewScene = std::exchange(lastScene, Scenes::active().holder()).get() != &Scenes::active().holder();
    if (isNewScene) {
        painter.cache.DropBulk();
        malloc_trim(0);
    }
    if (const auto extras = std::exchange(dueRehearsal, std::nullopt))
        rehearsal.Run(*screen, canvases, *extras);
    if (warmingUp)
        ContinueWarmUp(canvases);
    painter.stats = {};
    corrections = BlendBodies();

    const std::vector<Camera*> cameras = Engine::Get<RenderScene>().SortedCameras();
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    if (first == cameras.end() || !(*first)->clearsColor()) {
        screen->BeginScene(painter, nullptr);
        painter.Clear(Color::Black(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screen->EndScene();
    }
    for (const Camera* camera : cameras)
        if (camera->target)
            DrawIntoTexture(*camera, canvases);
        else
            DrawCamera(*camera, *screen, canvases);
    DrawOverlay(canvases);

    scenePass.EndFrame();
    painter.cache.DropUnused();
    painter.stats.pictures = painter.cache.textureCount();
    painter.stats.shaders = painter.cache.programCount();
    std::erase_if(textureSurfaces, [](const auto& entry) { return entry.first.expired(); });
    // The allocator would keep the holes that the last scene left for good.
    if (isNewScene)
        malloc_trim(0);
}

void FrameRenderer::Present(Rect place)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen->picture().framebuffer);
    painter.Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, screen->size().width, screen->size().height, RoundToInt(place.x), RoundToInt(place.y),
                      RoundToInt(place.max().x), RoundToInt(place.max().y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameRenderer::DrawCamera(const Camera& camera, Surface& surface, DrawListSource* canvases)
{
    const int drawCalls = painter.stats.drawCalls;
    scenePass.Draw(camera, surface, corrections, CollectCanvases(canvases, &camera));
    PostProcessCamera(camera, surface, painter.stats.drawCalls != drawCalls);
}

void FrameRenderer::DrawIntoTexture(const Camera& camera, DrawListSource* canvases)
{
    const PixelSize size{camera.target->width(), camera.target->height()};
    if (const auto old = textureSurfaces.find(camera.target);
        old != textureSurfaces.end() && old->second.size() != size)
        textureSurfaces.erase(old);
    Surface& surface = textureSurfaces.try_emplace(camera.target, size, samples).first->second;

    const GLuint texture = painter.cache.TextureOf(camera.target);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (!camera.clearsColor())
        CopyFramebuffer(textureFramebuffer, surface.picture().framebuffer, size, GL_COLOR_BUFFER_BIT);
    DrawCamera(camera, surface, canvases);
    CopyFramebuffer(surface.picture().framebuffer, textureFramebuffer, size, GL_COLOR_BUFFER_BIT);
}

void FrameRenderer::PostProcessCamera(const Camera& camera, Surface& surface, bool hasDrawn)
{
    const Ref<PostProcess> post = camera.GetComponent<PostProcess>();
    if (post && post->enabled() && post->profile)
        postPass.Apply(painter, surface, *post->profile);
    // A plain colour has no edges. The boot screen is one, and on a first start it would wait for the pass to compile.
    else if (hasDrawn && camera.clearsColor() && !surface.isMultisampled())
        postPass.Apply(painter, surface, {.bloom = {.enabled = false}, .vignette = {.enabled = false}});

    for (const Ref<CameraPass>& pass : camera.GetComponents<CameraPass>())
        if (const Material* material = pass->enabled() ? pass->PreparePass() : nullptr)
            surface.Filter(painter, *material);
}

void FrameRenderer::ContinueWarmUp(DrawListSource* canvases)
{
    // Drawn before the frame itself, which covers whatever the passes leave in the picture.
    painter.newProgramsAllowed = 1;
    painter.heldBack = false;
    rehearsal.Run(*warmingUp, *screen, canvases);
    if (!warmingUp->GetComponentsInChildren<BlobShadow>(Search::All).empty())
        scenePass.RehearseShadows(*screen);
    for (const Ref<Camera>& camera : warmingUp->GetComponentsInChildren<Camera>(Search::All)) {
        scenePass.RehearseSky(*camera, *screen);
        if (!camera->target)
            PostProcessCamera(*camera, *screen, true);
    }
    painter.newProgramsAllowed = Painter::kAnyNumber;
    if (!painter.heldBack)
        warmingUp = {};
}

void FrameRenderer::DrawOverlay(DrawListSource* canvases)
{
    screen->picture().Bind();
    painter.SetFrame({.targetSize = Screen::size()});
    for (const DrawList& list : CollectCanvases(canvases, nullptr))
        canvasPass.Draw(painter, list);
}
