#include "engine/render/gl/ScenePass.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Shapes.h"

#include <numbers>
#include <optional>

namespace {

/// With the default ambient light, a sun of intensity 1 shows a floor in just about the colour it was given.
constexpr float kSunStrength = 0.36f;
constexpr Vec3 kDefaultSunAngles{52, 32, 0};
/// Shaders get the time as a float, which would grow too coarse over a long party.
constexpr double kShaderTimeSpan = 4 * 3600;

/// The sky's program that draws its clouds, over what its backdrop left.
constexpr std::string_view kClouds = "#define CLOUDS\n";

/// The sky lays its clouds out in two grids of cells 2.2 wide and 1 high, the far one 7 cells to the picture's height
/// and the near one 3.2, and fits an outline of six corners around each cell's cloud.
constexpr float kCloudCellsHigh[] = {7, 3.2f};
constexpr float kCloudCellWidth = 2.2f;
constexpr int kCloudCorners = 6;

/// How many columns of each grid a picture of that aspect can show, so many rows as well.
std::pair<int, int> CloudColumns(float aspect)
{
    // However the drift lays the cells across the picture, they are cut by its edges into one more than fit in it.
    // Beyond sixteen times as wide as high, which no screen is, the clouds on the right would be missing.
    const float wide = aspect > 0 ? std::min(aspect, 16.0f) : 0;
    const auto columns = [&](float cellsHigh) {
        return static_cast<int>(std::ceil(wide * cellsHigh / kCloudCellWidth)) + 1;
    };
    return {columns(kCloudCellsHigh[0]), columns(kCloudCellsHigh[1])};
}

/// An outline for each cell that the picture can show, the far grid's first, since the near clouds lie over the far
/// ones. Each corner gives its column, row and grid as its position, and which corner it is as its first coordinate.
Geometry CloudCells(std::pair<int, int> columns)
{
    Geometry cells;
    for (int grid = 0; grid < 2; ++grid) {
        const int rows = static_cast<int>(std::ceil(kCloudCellsHigh[grid])) + 1;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < (grid == 0 ? columns.first : columns.second); ++column) {
                const auto first = static_cast<std::uint32_t>(cells.vertices.size());
                for (int corner = 0; corner < kCloudCorners; ++corner)
                    cells.vertices.push_back(
                        {.position = {float(column), float(row), float(grid)}, .uv = {float(corner), 0}});
                for (std::uint32_t corner = 2; corner < kCloudCorners; ++corner)
                    cells.indices.insert(cells.indices.end(), {first, first + corner - 1, first + corner});
            }
        }
    }
    return cells;
}

Vec4 AsVec4(Vec3 v)
{
    return {v.x, v.y, v.z, 0};
}

/// A shadow is shaded wherever its shape covers the picture, and darkens only inside the disc that it stands around:
/// an upright prism of eight sides around the disc covers up to a sixth less of the picture than a box, seen from
/// above.
constexpr int kShadowSides = 8;

/// One across and one high, the shadow's pose scaling it to its disc and reach. Its sides touch the disc's edge with a
/// hundredth to spare, so that every pixel that the disc darkens still falls inside it.
Geometry ShadowPrism()
{
    const float corner = 0.505f / std::cos(std::numbers::pi_v<float> / kShadowSides);
    return Shapes::Cylinder(corner, corner, 1, 0, kShadowSides);
}

/// How far under the floor that a camera names its shadows still reach, so that the floor itself lies inside them.
constexpr float kUnderFloor = 0.01f;

/// The shadows' material as drawn where the scene's depth can be tested while it is read: a shadow darkens only a
/// surface inside its prism, which lies behind the prism's near side, so the prism's outside is drawn, and the
/// pixels where a nearer surface covers it are left out before they are shaded. Most of a shadow's pixels darken
/// nothing, and over them the shader costs as much as a lit surface.
std::shared_ptr<Material> TestedBlob(const std::shared_ptr<Shader>& shader)
{
    std::shared_ptr<Material> tested = Material::Create(shader);
    tested->state.cull = Cull::Back;
    tested->state.depthTest = true;
    tested->state.depthWrite = false;
    return tested;
}

/// Whether the whole box lies beyond the camera's near plane, with a little to spare, so that none of a prism
/// inside it is clipped away there.
bool IsBeyondNearPlane(const Bounds& box, const RenderQueue& queue, float nearClip)
{
    const Vec3 forward = queue.cameraForward();
    const Vec3 half = box.extents();
    const float nearest = Dot(box.center() - queue.cameraPosition(), forward) -
                          (half.x * std::abs(forward.x) + half.y * std::abs(forward.y) + half.z * std::abs(forward.z));
    return nearest > nearClip * 1.01f;
}

const AtmosphereSettings& AtmosphereOf(const Camera& camera)
{
    return camera.atmosphere ? *camera.atmosphere : Atmosphere::current();
}

const SunLight* SunOf(const Camera& camera)
{
    const SunLight* found = nullptr;
    for (const SunLight* sun : Engine::Get<RenderScene>().suns)
        if (camera.layers.Contains(sun->object().layer()))
            found = sun;
    return found;
}

FrameUniforms UniformsFor(const Camera& camera, const RenderQueue& queue)
{
    const AtmosphereSettings& atmosphere = AtmosphereOf(camera);
    const Fog& fog = atmosphere.fog;
    const SunLight* sun = SunOf(camera);
    return {
        .viewProjection = queue.viewProjection(),
        .cameraPosition = AsVec4(queue.cameraPosition()),
        .cameraForward = AsVec4(queue.cameraForward()),
        .sunDirection = AsVec4((sun ? sun->rotation() : Quat::Euler(kDefaultSunAngles)) * -Vec3::Forward()),
        .sunColor = (sun ? sun->color * sun->intensity : SunLight::kDefaultColor) * kSunStrength,
        .ambientSky = atmosphere.ambientSky,
        .ambientGround = atmosphere.ambientGround,
        .fogColor = fog.color,
        .fogRange = {fog.start, fog.enabled ? 1 / std::max(fog.end - fog.start, 0.01f) : 0},
        .targetSize = camera.pixelSize(),
        .time = static_cast<float>(std::fmod(Time::unscaledNow(), kShaderTimeSpan)),
    };
}

}  // namespace

ScenePass::ScenePass(Painter& painter, CanvasPass& canvasPass)
    : painter(painter), canvasPass(canvasPass), defaultSky(Content::Load<Material>("materials/sky")),
      blob(Material::Create(Content::Load<Shader>("internal/blob"))), testedBlob(TestedBlob(blob->shader())),
      copy(Material::Create(Content::Load<Shader>("internal/copy"))), shadowPrism(ShadowPrism())
{}

void ScenePass::Draw(const Camera& camera, Surface& surface, const RenderQueue::PoseCorrections& corrections,
                     std::span<const DrawList> canvases, std::span<const Rect> hidden)
{
    Start(camera, surface, corrections, hidden, 0);
    DrawOver(camera, surface, canvases, *queues.front());
}

void ScenePass::Start(const Camera& camera, Surface& surface, const RenderQueue::PoseCorrections& corrections,
                      std::span<const Rect> hidden, std::size_t slot)
{
    Gather(camera, surface, corrections, hidden, slot);
    DrawSolid(camera, surface, hidden, slot);
}

void ScenePass::Gather(const Camera& camera, const Surface& surface, const RenderQueue::PoseCorrections& corrections,
                       std::span<const Rect> hidden, std::size_t slot)
{
    while (queues.size() <= slot)
        queues.push_back(std::make_unique<RenderQueue>());
    RenderQueue& queue = *queues[slot];
    queue.Begin(camera.object(), camera.projection(), corrections);
    queue.HideIn(hidden, Vec2{float(surface.size().width), float(surface.size().height)});
    for (Renderer* renderer : Engine::Get<RenderScene>().renderers)
        if (camera.layers.Contains(renderer->object().layer()))
            renderer->Submit(queue);
    queue.Sort();
}

void ScenePass::DrawSolid(const Camera& camera, Surface& surface, std::span<const Rect> hidden, std::size_t slot)
{
    RenderQueue& queue = *queues.at(slot);
    painter.SetFrame(UniformsFor(camera, queue));
    surface.BeginScene(painter, camera.clearsColor() ? nullptr : copy.get());
    if (camera.clear != ClearMode::Nothing)
        painter.Clear(camera.background, GL_DEPTH_BUFFER_BIT | (camera.clearsColor() ? GL_COLOR_BUFFER_BIT : 0));
    // At the nearest depth no later fragment passes, and the software renderer tests depth before it shades, so a
    // hidden pixel costs little more than the test.
    for (const Rect& rect : hidden)
        ClearDepthIn(rect, 0);

    DrawItems(queue.solid);
    scenery.Draw(painter, queue, camera.layers.bits);
    if (camera.clear == ClearMode::Sky)
        DrawSky(camera);
}

void ScenePass::DrawSky(const Camera& camera)
{
    const auto& chosen = AtmosphereOf(camera).sky;
    const Material& sky = chosen ? *chosen : *defaultSky;
    painter.Use(sky);
    painter.DrawScreen();

    // Most of the sky shows no cloud, and the software renderer shades every pixel that a draw covers: the clouds are
    // drawn only around each cloud, blended over the backdrop at its depth.
    const std::pair<int, int> columns = CloudColumns(camera.aspect());
    auto [cells, isNew] = cloudCells.try_emplace(columns);
    if (isNew)
        cells->second.Upload(CloudCells(columns), GL_STATIC_DRAW);
    painter.Use(sky, {.defines = kClouds});
    GlState::Switch(GL_BLEND, true);
    GlState::Switch(GL_CULL_FACE, false);
    GlState::DepthMask(false);
    painter.Draw(cells->second);
}

bool ScenePass::SolidShows(const Camera& camera, std::size_t slot, std::span<const Texture* const> textures) const
{
    if (textures.empty())
        return false;
    const auto isOneOf = [&](const std::shared_ptr<Texture>& texture) {
        return texture && std::ranges::find(textures, texture.get()) != textures.end();
    };
    const auto materialShows = [&](const Material& material) {
        for (const Shader::Property& property : material.shader()->properties())
            if (property.type == Shader::PropertyType::Texture && isOneOf(material.GetTexture(property.name)))
                return true;
        return false;
    };
    const RenderQueue& queue = *queues.at(slot);
    for (const std::vector<RenderQueue::Item>* items : {&queue.solid, &queue.scenery})
        for (const RenderQueue::Item& item : *items)
            if (isOneOf(item.texture) || (item.material->shader() && materialShows(*item.material)))
                return true;
    if (camera.clear != ClearMode::Sky)
        return false;
    const auto& sky = AtmosphereOf(camera).sky;
    const Material& shown = sky ? *sky : *defaultSky;
    return shown.shader() && materialShows(shown);
}

void ScenePass::Finish(const Camera& camera, Surface& surface, std::span<const DrawList> canvases, std::size_t slot)
{
    RenderQueue& queue = *queues.at(slot);
    // Another camera may have started since: its frame and its buffers give way to this one's again.
    painter.SetFrame(UniformsFor(camera, queue));
    surface.BindScene();
    DrawOver(camera, surface, canvases, queue);
}

void ScenePass::DrawOver(const Camera& camera, Surface& surface, std::span<const DrawList> canvases, RenderQueue& queue)
{
    DrawShadows(camera, surface, queue);
    DrawSeeThrough(camera, queue, canvases);
    surface.EndScene();
    // Lets go of what the items hold, which a change of scene gives back before the next frame draws.
    queue.Clear();
}

void ScenePass::DrawItems(std::span<const RenderQueue::Item> items)
{
    const RenderQueue::Item* previous = nullptr;
    for (const RenderQueue::Item& item : items) {
        if (!previous || previous->material != item.material || previous->texture != item.texture)
            painter.Use(*item.material, {.texture = item.texture});
        previous = &item;
        if (item.mesh)
            painter.Draw(painter.cache.GeometryOf(item.mesh, item.slot), item.pose);
        else
            painter.Draw(*item.loose);
    }
}

void ScenePass::DrawShadows(const Camera& camera, Surface& surface, const RenderQueue& queue)
{
    const bool tests = surface.testsDepthWhileRead();
    for (Geometry* shapes : {&testedShadows, &untestedShadows}) {
        shapes->vertices.clear();
        shapes->indices.clear();
    }
    // Under such a floor no surface shows that a shadow could darken, so each shadow's shape stops there: seen from a
    // camera that looks along the floor, a shadow's lower half lies over the front of what stands under it, or over
    // the background beyond.
    const std::optional<float> floor = camera.floor && camera.floor->isActiveAndEnabled()
                                           ? std::optional(camera.floor->bounds().max.y - kUnderFloor)
                                           : std::nullopt;
    for (const BlobShadow* shadow : Engine::Get<RenderScene>().shadows) {
        const Vec3 centre = queue.PoseOf(shadow->object()).translation();
        const float scale = std::abs(shadow->object().worldScale().x);
        const Vec3 size = Vec3{shadow->radius, shadow->reach, shadow->radius} * (2 * scale);
        // In a part that a card hides, the depth is the nearest, where a shadow finds no surface to darken.
        const Bounds box = Bounds::Around(centre, size);
        if (!camera.layers.Contains(shadow->object().layer()) || size.isZero() || !queue.IsInView(box) ||
            queue.IsWhollyHidden(box) || (floor && box.max.y <= *floor))
            continue;
        // A prism whose near side the near plane would cut is drawn from the inside, and tested against nothing.
        Geometry& shapes = tests && IsBeyondNearPlane(box, queue, camera.nearClip) ? testedShadows : untestedShadows;
        // The shader finds the shadow's centre in the normal, and its reach in the texture coordinates.
        if (floor && box.min.y < *floor) {
            const Vec3 above{centre.x, (*floor + box.max.y) / 2, centre.z};
            shapes.Append(shadowPrism, Mat4::FromPose(above, {}, size.WithY(box.max.y - *floor)));
        } else {
            shapes.Append(shadowPrism, Mat4::FromPose(centre, {}, size));
        }
        for (Vertex& vertex : std::span(shapes.vertices).last(shadowPrism.vertices.size()))
            vertex = {vertex.position, centre, size.xy() / 2, shadow->color};
    }
    if (testedShadows.indices.empty() && untestedShadows.indices.empty())
        return;
    // No more than fits in the function itself, which then allocates nothing.
    surface.WithDepthTexture(painter, [this, &queue] {
        const Mat4 clipToWorld = queue.viewProjection().inverse();
        for (const auto& [material, shapes] :
             {std::pair{testedBlob.get(), &testedShadows}, std::pair{blob.get(), &untestedShadows}}) {
            if (shapes->indices.empty())
                continue;
            painter.Use(*material);
            painter.SetMatrix("uClipToWorld", clipToWorld);
            painter.Draw(*shapes);
        }
    });
}

void ScenePass::RehearseShadows(Surface& surface)
{
    // The driver compiles a variant of a program for each way of testing depth, so both ways are drawn.
    surface.WithDepthTexture(painter, [&] {
        const Geometry nothing{std::vector<Vertex>(1), {0, 0, 0}};
        if (surface.testsDepthWhileRead()) {
            painter.Use(*testedBlob);
            painter.Draw(nothing);
        }
        painter.Use(*blob);
        painter.Draw(nothing);
    });
}

void ScenePass::RehearseSky(const Camera& camera, Surface& surface)
{
    if (camera.clear != ClearMode::Sky)
        return;
    surface.BindScene();
    DrawSky(camera);
}

void ScenePass::DrawSeeThrough(const Camera& camera, RenderQueue& queue, std::span<const DrawList> canvases)
{
    std::span<RenderQueue::Item> waiting = queue.seeThrough;
    for (const DrawList& canvas : canvases) {
        // What lies beyond the canvas is drawn before it, each part in the order it had.
        nearer.clear();
        std::size_t beyond = 0;
        for (RenderQueue::Item& item : waiting) {
            if (item.depth > canvas.planeDistance) {
                if (&waiting[beyond] != &item)
                    waiting[beyond] = std::move(item);
                ++beyond;
            } else
                nearer.push_back(std::move(item));
        }
        std::ranges::move(nearer, waiting.begin() + static_cast<std::ptrdiff_t>(beyond));
        DrawItems(waiting.first(beyond));
        waiting = waiting.last(nearer.size());

        const Vec4 clip = camera.projection() * Vec4{0, 0, std::max(canvas.planeDistance, camera.nearClip), 1};
        canvasPass.Draw(painter, canvas, Clamp(clip.z / clip.w, -1, 1));
    }
    DrawItems(waiting);
}
