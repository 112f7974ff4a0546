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

void BlendBodies(RenderQueue::PoseCorrections& corrections)
{
    corrections.Clear();
    for (const BlendedPose& pose : Physics::BlendedPoses()) {
        const Quat turn = pose.rotation * pose.object->rotation().inverse();
        corrections.Add(pose.object, Mat4::FromPose(pose.position - turn * pose.object->position(), turn, Vec3::One()));
    }
    corrections.Sort();
}

/// The edge smoothing reads this far around a pixel. The bloom reaches further, but leaves out what is hidden.
constexpr float kFinishReachPixels = 2;

/// What the overlay hides for good, shrunk so that the finishing pass, which reads around each pixel, still finds the
/// scene wherever a pixel shows.
void HiddenByOverlay(std::span<const DrawList> overlay, PixelSize size, std::vector<Rect>& hidden)
{
    const float inset = kFinishReachPixels;
    hidden.clear();
    for (const DrawList& list : overlay) {
        for (const auto& [cover, batch] : list.covers) {
            // Whole pixels, so that the scene's mask and the passes' parts meet exactly.
            const float left = std::ceil(std::max(cover.x + inset, 0.0f));
            const float bottom = std::ceil(std::max(cover.y + inset, 0.0f));
            const float right = std::floor(std::min(cover.max().x - inset, float(size.width)));
            const float top = std::floor(std::min(cover.max().y - inset, float(size.height)));
            if (left < right && bottom < top)
                hidden.push_back({left, bottom, right - left, top - bottom});
        }
    }
}

/// An overlay that lays a plain colour at least this opaque over the whole screen leaves too little of the cameras'
/// pictures showing for most of their effects to be told: a tenth of a smoothed edge or a glow is a step or two of
/// 255. All of a profile goes at once, its fringe, grain, vignette and grading too, and of a strong one, such as a
/// lost level's, a tenth can be some 5 to 10 steps in the corners or across the picture: a fade that crosses this
/// shows that as a small step in its last frame.
constexpr float kDimmedAlpha = 0.9f;

bool IsPlain(const DrawBatch& batch)
{
    return !batch.texture && !batch.material && !batch.clip && batch.mask == MaskShape::None;
}

/// Whether the two triangles from `at` on are a quad, sharing their first and third corners, that reaches past every
/// edge of the screen.
bool CoversScreen(const std::vector<DrawVertex>& v, std::size_t at, PixelSize size)
{
    if (at + 6 > v.size() || v[at].position != v[at + 3].position || v[at + 2].position != v[at + 4].position)
        return false;
    const Vec2 a = v[at].position, b = v[at + 1].position, c = v[at + 2].position, d = v[at + 5].position;
    // The corners of an upright rectangle, going round it.
    const bool isUpright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                           (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    const float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
    const float bottom = std::min(a.y, c.y), top = std::max(a.y, c.y);
    return isUpright && left <= 0 && bottom <= 0 && right >= float(size.width) && top >= float(size.height);
}

/// Whether the overlay dims the whole screen so: a quad of the plain interface shader, unclipped and unmasked, that
/// covers the screen. A dimmer is one.
bool IsDimmedByOverlay(std::span<const DrawList> overlay, PixelSize size)
{
    for (const DrawList& list : overlay) {
        for (const DrawBatch& batch : list.batches) {
            if (!IsPlain(batch))
                continue;
            const std::vector<DrawVertex>& v = batch.vertices;
            for (std::size_t at = 0; at + 6 <= v.size(); at += 3) {
                const bool isDim = std::all_of(v.begin() + std::ptrdiff_t(at), v.begin() + std::ptrdiff_t(at + 6),
                                               [](const DrawVertex& vertex) { return vertex.color.a >= kDimmedAlpha; });
                if (isDim && CoversScreen(v, at, size))
                    return true;
            }
        }
    }
    return false;
}

/// The colour of a lighter dimmer that the overlay lays before anything else, as the creature selection's: a quad
/// of one plain colour over the whole screen, which the last camera's finishing pass can lay instead as it writes each
/// pixel, rather than the quad blending every pixel of the screen once more. Empty if the overlay starts otherwise.
std::optional<FrameRenderer::Dimmer> FirstDimmer(std::span<const DrawList> overlay, PixelSize size)
{
    for (std::size_t at = 0; at < overlay.size(); ++at) {
        if (overlay[at].batches.empty())
            continue;
        const DrawBatch& batch = overlay[at].batches.front();
        const std::vector<DrawVertex>& v = batch.vertices;
        if (!IsPlain(batch) || !CoversScreen(v, 0, size))
            return std::nullopt;
        const bool isOneColour = std::all_of(v.begin() + 1, v.begin() + 6,
                                             [&](const DrawVertex& vertex) { return vertex.color == v[0].color; });
        if (!isOneColour || v[0].color.a <= 0 || v[0].color.a >= kDimmedAlpha)
            return std::nullopt;
        return FrameRenderer::Dimmer{v[0].color, at};
    }
    return std::nullopt;
}

/// What the screen shown between two scenes spends on the next one's preparation: that screen costs much less than a
/// frame of play, and the fades around it go on meanwhile, if less smoothly.
constexpr std::chrono::milliseconds kPreparingEachFrame{25};

}  // namespace

FrameRenderer::FrameRenderer(int samples, bool isSoftware, bool readsDepthWhileTesting)
    : samples(samples), readsDepthWhileTesting(readsDepthWhileTesting)
{
    if (isSoftware) {
        painter.trianglesPerFlush = Painter::kSoftwareTrianglesPerFlush;
        painter.drawsPerFlush = Painter::kSoftwareDrawsPerFlush;
        painter.boundsFlushes = true;
    }
}

FrameRenderer::~FrameRenderer() = default;

std::span<const DrawList> FrameRenderer::CollectCanvases(DrawListSource* source, const Camera* camera)
{
    auto kept = std::ranges::find(canvasLists, camera, &std::pair<const Camera*, DrawLists>::first);
    if (kept == canvasLists.end())
        kept = canvasLists.insert(kept, {camera, {}});
    DrawLists& lists = kept->second;
    lists.Clear();
    if (source)
        source->CollectDrawLists(camera, camera ? camera->pixelSize() : Screen::size(), lists);
    return lists.all();
}

void FrameRenderer::Render(DrawListSource* canvases)
{
    const PixelSize size{Screen::width(), Screen::height()};
    if (!screen || screen->size() != size)
        screen.emplace(size, samples, readsDepthWhileTesting);
    const bool isNewScene = std::exchange(lastScene, Scenes::active().holder()).get() != &Scenes::active().holder();
    if (isNewScene) {
        // The rehearsal below does whatever is left.
        rehearsal.StopPreparing();
        painter.cache.DropBulk();
        // Its contexts keep memory of their own, and a warm-up starts it again.
        if (compiler && compiler->isIdle())
            UseCompiler(nullptr);
        malloc_trim(0);
    }
    if (const auto extras = std::exchange(dueRehearsal, std::nullopt))
        rehearsal.Run(*screen, canvases, *extras);
    if (!dueHandOvers.empty())
        HandOver(canvases);
    if (warmingUp)
        ContinueWarmUp(canvases);
    if (const Ref<SceneObject> root = std::exchange(duePreparation, {})) {
        // The scene being left is no longer shown: what it took goes before the next one's comes, so that the two do
        // not add up.
        painter.cache.DropBulkBeforeChange();
        malloc_trim(0);
        rehearsal.StartPreparing(root, canvases);
    }
    if (rehearsal.isPreparing())
        rehearsal.ContinuePreparing(*screen, std::chrono::steady_clock::now() + kPreparingEachFrame);
    painter.stats = {};
    BlendBodies(corrections);

    Engine::Get<RenderScene>().SortCameras(cameras);
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    if (first == cameras.end() || !(*first)->clearsColor()) {
        screen->BeginScene(painter, nullptr);
        painter.Clear(Color::Black(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screen->EndScene();
    }
    // A film's picture is read back for its shadows and traded for its texture, and the drawing threads finish it
    // before either. Their first halves go to the threads one after the other, which then work on one while the main
    // thread prepares the next, rather than waiting for each in turn. The cameras that film into textures come first,
    // and before the overlay is laid out, which then knows where each film drew.
    std::size_t slot = 0;
    drawnAtStart.clear();
    filmed.clear();
    for (const Camera* camera : cameras)
        if (camera->target) {
            StartIntoTexture(*camera, canvases, slot++);
            filmed.push_back(camera->target.get());
        }
    const std::span<const DrawList> overlay = CollectCanvases(canvases, nullptr);
    HiddenByOverlay(overlay, size, hidden);
    isScreenDimmed = IsDimmedByOverlay(overlay, size);
    dimmer = isScreenDimmed ? std::nullopt : FirstDimmer(overlay, size);
    isDimmerLaid = false;
    const auto onScreen =
        std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->target; });
    lastOnScreen = onScreen != cameras.rend() ? *onScreen : nullptr;
    screen->ShowOnly(bands.Around(hidden, size));
    // The first camera on the screen follows with its solid things and sky, unless they show a film, which is only
    // done once the films finish: the threads shade them while the main thread finishes the films, whose reads then
    // find their pictures done, and its own shadows find its depth done in turn.
    const Camera* leading = first != cameras.end() ? *first : nullptr;
    const std::size_t leadingSlot = slot;
    bool hasLeadingStarted = false;
    int leadingDraws = 0;
    if (leading) {
        scenePass.Gather(*leading, *screen, corrections, hidden, leadingSlot);
        if (!scenePass.SolidShows(*leading, leadingSlot, filmed)) {
            const int before = painter.stats.drawCalls;
            scenePass.DrawSolid(*leading, *screen, hidden, leadingSlot);
            leadingDraws = painter.stats.drawCalls - before;
            hasLeadingStarted = true;
        }
    }
    slot = 0;
    for (const Camera* camera : cameras)
        if (camera->target)
            FinishIntoTexture(*camera, canvases, slot++);
    for (const Camera* camera : cameras) {
        if (camera == leading) {
            const int before = painter.stats.drawCalls;
            if (!hasLeadingStarted)
                scenePass.DrawSolid(*camera, *screen, hidden, leadingSlot);
            scenePass.Finish(*camera, *screen, CollectCanvases(canvases, camera), leadingSlot);
            PostProcessCamera(*camera, *screen, leadingDraws + painter.stats.drawCalls != before, hidden);
        } else if (!camera->target) {
            DrawCamera(*camera, *screen, canvases, hidden);
        }
    }
    screen->ShowOnly({});
    // Only for these cameras: a warm-up or rehearsal draws every pass, to compile it.
    isScreenDimmed = false;
    lastOnScreen = nullptr;
    if (isDimmerLaid) {
        // The overlay's lists, as collected above.
        DrawLists& lists = std::ranges::find(canvasLists, nullptr, &std::pair<const Camera*, DrawLists>::first)->second;
        std::vector<DrawVertex>& quad = lists.all()[dimmer->list].batches.front().vertices;
        quad.erase(quad.begin(), quad.begin() + 6);
    }
    DrawOverlay(overlay);

    scenePass.EndFrame();
    painter.cache.DropUnused();
    painter.cache.EndFrame();
    painter.stats.pictures = painter.cache.textureCount();
    painter.stats.shaders = painter.cache.programCount();
    std::erase_if(textureSurfaces, [](const auto& entry) { return entry.first.expired(); });
    // The allocator would keep the holes that the last scene left for good.
    if (isNewScene) {
        canvasLists.clear();
        malloc_trim(0);
    }
}

FrameStats FrameRenderer::stats() const
{
    FrameStats stats = painter.stats;
    stats.compiledAhead = compiler ? compiler->drawnCount() : 0;
    stats.uploads = painter.cache.uploadCount();
    return stats;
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

void FrameRenderer::DrawCamera(const Camera& camera, Surface& surface, DrawListSource* canvases,
                               std::span<const Rect> hidden)
{
    const int drawCalls = painter.stats.drawCalls;
    scenePass.Draw(camera, surface, corrections, CollectCanvases(canvases, &camera), hidden);
    PostProcessCamera(camera, surface, painter.stats.drawCalls != drawCalls, hidden);
}

Surface& FrameRenderer::SurfaceFor(const Camera& camera)
{
    const PixelSize size{camera.target->width(), camera.target->height()};
    if (const auto old = textureSurfaces.find(camera.target);
        old != textureSurfaces.end() && old->second.size() != size)
        textureSurfaces.erase(old);
    return textureSurfaces.try_emplace(camera.target, size, samples, readsDepthWhileTesting).first->second;
}

void FrameRenderer::StartIntoTexture(const Camera& camera, DrawListSource* canvases, std::size_t slot)
{
    Surface& surface = SurfaceFor(camera);
    if (!camera.clearsColor()) {
        glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               painter.cache.TextureOf(camera.target), 0);
        CopyFramebuffer(textureFramebuffer, surface.picture().framebuffer, surface.size(), GL_COLOR_BUFFER_BIT);
    }
    const int before = painter.stats.drawCalls;
    // Measured as gathered, since drawing takes the scenery's members into its batches.
    scenePass.Gather(camera, surface, corrections, {}, slot);
    camera.target->drawnPart = DrawnPart(camera, canvases, slot);
    scenePass.DrawSolid(camera, surface, {}, slot);
    drawnAtStart.push_back(painter.stats.drawCalls != before);
}

Rect FrameRenderer::DrawnPart(const Camera& camera, DrawListSource* canvases, std::size_t slot)
{
    // Only a clear with no opacity adds nothing where nothing was drawn over it, and only the edge smoothing leaves it
    // so: a profile's glow or vignette, or a pass of the camera's own, may reach anywhere. Its canvases are not
    // measured either.
    const Ref<PostProcess> post = camera.GetComponent<PostProcess>();
    if (camera.clear != ClearMode::Color || camera.background.a != 0 || (post && post->enabled() && post->profile) ||
        HasPassesOfItsOwn(camera))
        return Texture::kWhole;
    const std::span<const DrawList> own = CollectCanvases(canvases, &camera);
    if (std::ranges::any_of(own, [](const DrawList& list) { return !list.batches.empty(); }))
        return Texture::kWhole;
    // The finishing pass spreads an edge by as far as it reads, and a picture laid over the screen at a fraction of
    // a pixel from the film's own reads a pixel beyond what it shows: two more to spare.
    const std::optional<Rect> area = scenePass.QueuedArea(slot, kFinishReachPixels + 2);
    if (!area)
        return Texture::kWhole;
    const Vec2 size = camera.target->size();
    return {area->x / size.x, area->y / size.y, area->width / size.x, area->height / size.y};
}

void FrameRenderer::FinishIntoTexture(const Camera& camera, DrawListSource* canvases, std::size_t slot)
{
    Surface& surface = SurfaceFor(camera);
    const int before = painter.stats.drawCalls;
    scenePass.Finish(camera, surface, CollectCanvases(canvases, &camera), slot);
    // Around the part that it drew, the film holds its clear colour, which the edge smoothing would leave as it is:
    // the finished picture is cleared to it at once, and the pass works inside that part alone, and a pixel beyond it,
    // which a picture that shows that part reads when it lies at a fraction of a pixel from the film's own.
    const Rect part = camera.target->drawnPart;
    if (part != Texture::kWhole) {
        const Vec2 size = camera.target->size();
        const float left = std::max(0.0f, std::round(part.x * size.x) - 1);
        const float bottom = std::max(0.0f, std::round(part.y * size.y) - 1);
        const float right = std::min(size.x, std::round(part.max().x * size.x) + 1);
        const float top = std::min(size.y, std::round(part.max().y * size.y) + 1);
        surface.ClearNext(painter, camera.background);
        const Rect shown{left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
        surface.ShowOnly({&shown, 1});
    }
    PostProcessCamera(camera, surface, drawnAtStart[slot] || painter.stats.drawCalls != before);
    surface.ShowOnly({});
    // The finished picture becomes the texture, and the texture's old pixels the picture that the next frame draws
    // over, which starts from a copy of them where the camera does not clear: copying the picture across would shade
    // every pixel of the film once more, as much as a tenth of a screen.
    surface.TradePicture(painter.cache.CopyOf(camera.target));
}

bool FrameRenderer::HasPassesOfItsOwn(const Camera& camera)
{
    const SceneObject& object = camera.object();
    for (int i = 0; i < object.componentCount(); ++i)
        if (CameraPass* pass = detail::As<CameraPass>(&object.component(i)); pass && pass->enabled())
            return true;
    return false;
}

void FrameRenderer::PostProcessCamera(const Camera& camera, Surface& surface, bool hasDrawn,
                                      std::span<const Rect> hidden)
{
    const Ref<PostProcess> post = camera.GetComponent<PostProcess>();
    // By index, since a list of them would be made anew for every camera in every frame.
    const SceneObject& object = camera.object();
    const auto passAt = [&](int i) {
        CameraPass* pass = detail::As<CameraPass>(&object.component(i));
        return pass && pass->enabled() ? pass : nullptr;
    };
    const bool hasPasses = HasPassesOfItsOwn(camera);
    // The last camera on the screen lays the overlay's dimmer in its finishing pass, unless a pass of its own comes
    // after that one, which the dimmer would have to lie over.
    const bool laysDimmer = dimmer && &camera == lastOnScreen && !hasPasses;
    const Color over = laysDimmer ? dimmer->color : Color::Clear();
    // Under a dimmer such as a paused game's, the passes would cost as much as ever for next to nothing seen.
    const bool isDimmed = isScreenDimmed && !camera.target;
    bool hasFinished = false;
    if (!isDimmed && post && post->enabled() && post->profile)
        hasFinished = postPass.Apply(painter, surface, *post->profile, hidden, over);
    // A plain colour has no edges. The boot screen is one, and on a first start it would wait for the pass to compile.
    else if (!isDimmed && hasDrawn && camera.clearsColor() && !surface.isMultisampled())
        hasFinished =
            postPass.Apply(painter, surface, {.bloom = {.enabled = false}, .vignette = {.enabled = false}}, {}, over);
    isDimmerLaid = isDimmerLaid || (laysDimmer && hasFinished);

    for (int i = 0; i < object.componentCount(); ++i)
        if (CameraPass* pass = passAt(i); const Material* material = pass ? pass->PreparePass() : nullptr)
            surface.Filter(painter, *material);
}

void FrameRenderer::WarmUp(Ref<SceneObject> root)
{
    warmingUp = root;
    dueHandOvers.push_back({root, true});
}

void FrameRenderer::AllowCompilingAhead(bool isAllowed)
{
    mayCompileAhead = isAllowed;
    if (!isAllowed)
        UseCompiler(nullptr);
}

void FrameRenderer::FinishCompilingAhead()
{
    if (compiler)
        compiler->Finish();
}

void FrameRenderer::UseCompiler(std::unique_ptr<ShaderCompiler> started)
{
    compiler = std::move(started);
    painter.compiledElsewhere = compiler.get();
}

void FrameRenderer::HandOver(DrawListSource* canvases)
{
    if (mayCompileAhead && !compiler) {
        UseCompiler(ShaderCompiler::Start());
        // Tried once: where there is no second context, the game goes on as before.
        mayCompileAhead = compiler != nullptr;
    }
    for (const auto& [root, lastFirst] : std::exchange(dueHandOvers, {})) {
        if (!compiler || !root)
            continue;
        // The threads take a warm-up from its end, where the passes come, the costliest to compile, while the main
        // thread compiles the cheaper interface from the front. An object compiled ahead alone has its sky and passes
        // first, then what is switched on.
        std::vector<DrawRecipe> recipes;
        painter.recording = &recipes;
        RehearseObject(*root, canvases, !lastFirst);
        painter.recording = nullptr;
        compiler->Add(std::move(recipes), lastFirst);
    }
}

void FrameRenderer::ContinueWarmUp(DrawListSource* canvases)
{
    // Drawn before the frame itself, which covers whatever the passes leave in the picture. Those that the other thread
    // has compiled come from the driver's cache, and a frame takes as many of them as fit in a few milliseconds.
    constexpr std::chrono::milliseconds kCheapCompiles{8};
    painter.newProgramsAllowed = 1;
    painter.cheapCompilesUntil = std::chrono::steady_clock::now() + kCheapCompiles;
    painter.heldBack = false;
    RehearseObject(*warmingUp, canvases, false);
    painter.newProgramsAllowed = Painter::kAnyNumber;
    if (!painter.heldBack)
        warmingUp = {};
}

void FrameRenderer::RehearseObject(const SceneObject& root, DrawListSource* canvases, bool camerasFirst)
{
    const auto rehearseCameras = [&] {
        for (const Ref<Camera>& camera : root.GetComponentsInChildren<Camera>(Search::All)) {
            scenePass.RehearseSky(*camera, *screen);
            if (!camera->target)
                PostProcessCamera(*camera, *screen, true);
        }
    };
    if (camerasFirst)
        rehearseCameras();
    // A recording also takes the interface over a depth buffer, which the thread compiles at no cost to the frame.
    rehearsal.Run(root, *screen, canvases, painter.recording != nullptr);
    if (!root.GetComponentsInChildren<BlobShadow>(Search::All).empty())
        scenePass.RehearseShadows(*screen);
    if (!camerasFirst)
        rehearseCameras();
}

void FrameRenderer::DrawOverlay(std::span<const DrawList> overlay)
{
    painter.SetFrame({.targetSize = Screen::size()});
    if (std::ranges::any_of(overlay, [](const DrawList& list) { return !list.covers.empty(); })) {
        screen->BindPictureWithDepth();
        canvasPass.DrawCovering(painter, overlay);
        return;
    }
    screen->picture().Bind();
    for (const DrawList& list : overlay)
        canvasPass.Draw(painter, list);
}
