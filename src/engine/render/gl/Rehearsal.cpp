#include "engine/render/gl/Rehearsal.h"

#include "engine/data/ContentStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

#include <malloc.h>

namespace {

/// The driver keeps some 50 kB of state for each draw until its drawing threads have done the work that the draw went
/// into, and it only hands them that work at a flush or a change of target. The 800 or so
/// interface graphics drawn in one piece held 40 MB until the next frame; a flush every few dozen draws keeps it small,
/// and the rehearsal is no slower for it.
constexpr std::size_t kDrawsPerFlush = 32;

/// The texture that takes the place of the material's own.
std::shared_ptr<Texture> TextureOf(const Renderer& renderer)
{
    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&renderer))
        return emitter->texture;
    const auto* picture = dynamic_cast<const SpriteRenderer*>(&renderer);
    return picture && picture->sprite ? picture->sprite->texture() : nullptr;
}

}  // namespace

void Rehearsal::Run(Surface& surface, DrawListSource* canvases, const Materials& extras)
{
    Drawn once;
    drawn = &once;
    painter.SetFrame({.targetSize = {1, 1}});
    // Drawing the SVG pictures takes much of a level's load, and other cores can do it while this one compiles.
    decodesAhead = true;
    for (const auto& material : extras)
        DecodeAhead(*material, nullptr);
    const auto decodeAheadBelow = [&](const SceneObject& root) {
        for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Search::All))
            for (const auto& material : renderer->sharedMaterials())
                if (material)
                    DecodeAhead(*material, TextureOf(*renderer));
    };
    std::vector<const SceneObject*> roots;
    graphics.clear();
    for (const auto& scene : Scenes::all())
        roots.push_back(&scene->holder());
    const std::size_t sceneCount = roots.size();
    for (const auto& [path, scene] : ContentStore::current().templates)
        roots.push_back(&scene->holder());
    for (const SceneObject* root : roots)
        decodeAheadBelow(*root);
    // The interface's pictures are asked for last, but the threads can start on them at once.
    if (canvases)
        for (const SceneObject* root : roots)
            DecodeAhead(graphics.emplace_back(Unseen(canvases->SampleGraphics(*root))));

    surface.BindScene();
    // The driver clears a part of a buffer by drawing, with a program that it compiles the first time.
    ClearDepthIn({0, 0, 1, 1}, 1);
    for (const auto& material : extras)
        DrawNothing(material);
    // The driver's compiles free most of what they take, but the allocator keeps it unless told, and what the next
    // stage, or the first frame after, takes then comes on top of it: giving it back after each stage lowers the load's
    // highest point.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        RehearseRenderers(*roots[i], surface);
        if (canvases) {
            surface.picture().Bind();
            DrawInParts(graphics[i], false);
        }
        if (i + 1 == sceneCount || i + 1 == roots.size())
            malloc_trim(0);
    }
    // Over opaque cards the interface is drawn with a depth test.
    surface.BindPictureWithDepth();
    for (const DrawList& list : graphics)
        DrawInParts(list, true);
    graphics.clear();
    // What was not drawn after all is not kept.
    for (const auto& texture : decoding)
        texture->ForgetAhead();
    decoding.clear();
    decodesAhead = false;
    drawn = nullptr;
    malloc_trim(0);
}

struct Rehearsal::Preparation {
    Ref<SceneObject> root;
    /// The scene's, then those of the lasting scene and of the templates.
    std::vector<Ref<Renderer>> renderers;
    std::size_t sceneRenderers = 0;
    std::size_t nextRenderer = 0;
    DrawList graphics;
    std::size_t nextBatch = 0;
    std::size_t nextCovering = 0;
    Drawn drawn;
};

void Rehearsal::StartPreparing(Ref<SceneObject> root, DrawListSource* canvases)
{
    StopPreparing();
    preparation = std::make_shared<Preparation>();
    Preparation& prepared = *preparation;
    prepared.root = root;
    drawn = &prepared.drawn;
    // What the rehearsal after its waking will draw: the scene that outlives every change, and the templates, too. The
    // scene being left is not, since it goes once the new one wakes.
    std::vector<const SceneObject*> sources{root.get()};
    if (!Scenes::all().empty())
        sources.push_back(&Scenes::all().front()->holder());
    for (const auto& [path, scene] : ContentStore::current().templates)
        sources.push_back(&scene->holder());
    for (const SceneObject* source : sources) {
        std::ranges::move(source->GetComponentsInChildren<Renderer>(Search::All),
                          std::back_inserter(prepared.renderers));
        if (source == root.get())
            prepared.sceneRenderers = prepared.renderers.size();
        if (canvases)
            std::ranges::move(Unseen(canvases->SampleGraphics(*source)).batches,
                              std::back_inserter(prepared.graphics.batches));
    }
    // In the order in which they will be drawn, by the threads that draw SVG pictures.
    decodesAhead = true;
    for (const Ref<Renderer>& renderer : prepared.renderers)
        for (const auto& material : renderer->sharedMaterials())
            if (material)
                DecodeAhead(*material, TextureOf(*renderer));
    DecodeAhead(prepared.graphics);
    drawn = nullptr;
}

void Rehearsal::ContinuePreparing(Surface& surface, std::chrono::steady_clock::time_point until)
{
    if (!preparation)
        return;
    Preparation& prepared = *preparation;
    if (!prepared.root)
        return StopPreparing();
    // Each frame takes one step at least, however late it starts.
    auto isDue = [&, isFirst = true]() mutable {
        return !std::exchange(isFirst, false) && std::chrono::steady_clock::now() >= until;
    };
    painter.SetFrame({.targetSize = {1, 1}});
    painter.cache.keepsWhatItMeets = true;
    drawn = &prepared.drawn;
    surface.BindScene();
    for (; prepared.nextRenderer < prepared.renderers.size() && !isDue(); ++prepared.nextRenderer) {
        const Ref<Renderer>& renderer = prepared.renderers[prepared.nextRenderer];
        if (!renderer)
            continue;
        Rehearse(*renderer);
        // The scene's meshes would go up in its first frame, the templates' only once something is made of them.
        const auto* solid = dynamic_cast<const MeshRenderer*>(renderer.get());
        if (prepared.nextRenderer < prepared.sceneRenderers && solid && solid->mesh())
            for (const std::shared_ptr<Mesh>& mesh : {solid->mesh(), solid->mesh()->far()})
                if (mesh && !mesh->slots().empty())
                    painter.cache.GeometryOf(mesh, 0);
    }
    // The interface as the rehearsal draws it, then over a depth buffer, as over opaque cards.
    const auto& batches = prepared.graphics.batches;
    for (int pass = 0; pass < 2 && prepared.nextRenderer == prepared.renderers.size(); ++pass) {
        std::size_t& next = pass == 0 ? prepared.nextBatch : prepared.nextCovering;
        if (next >= batches.size())
            continue;
        if (isDue())
            break;
        if (pass == 0)
            surface.picture().Bind();
        else
            surface.BindPictureWithDepth();
        for (; next < batches.size() && !isDue(); next += kDrawsPerFlush) {
            const auto begin = batches.begin() + static_cast<std::ptrdiff_t>(next);
            const DrawList part{.batches = {begin, begin + std::min(kDrawsPerFlush, batches.size() - next)}};
            if (pass == 0)
                canvasPass.Draw(painter, part);
            else
                canvasPass.DrawCovering(painter, {&part, 1});
            painter.Flush();
        }
    }
    painter.cache.keepsWhatItMeets = false;
    drawn = nullptr;
    painter.Flush();
    unflushedDraws = 0;
    if (prepared.nextRenderer == prepared.renderers.size() && prepared.nextCovering >= batches.size())
        StopPreparing();
}

void Rehearsal::StopPreparing()
{
    if (!std::exchange(preparation, nullptr))
        return;
    for (const auto& texture : decoding)
        texture->ForgetAhead();
    decoding.clear();
    decodesAhead = false;
}

void Rehearsal::DecodeAhead(const Material& material, const std::shared_ptr<Texture>& texture)
{
    const std::shared_ptr<Shader>& shader = material.shader();
    if (!decodesAhead || !shader)
        return;
    // As the painter picks them: a texture given with the draw takes the place of the material's own.
    for (const Shader::Property& property : shader->properties())
        if (property.type == Shader::PropertyType::Texture)
            DecodeAhead(texture && property.name == "_MainTex" ? texture : material.GetTexture(property.name));
}

void Rehearsal::DecodeAhead(const std::shared_ptr<Texture>& texture)
{
    if (!decodesAhead || !texture || !texture->isFromFile() || painter.cache.Holds(texture))
        return;
    texture->DecodeAhead();
    decoding.push_back(texture);
}

void Rehearsal::DecodeAhead(const DrawList& list)
{
    for (const DrawBatch& batch : list.batches) {
        if (batch.material)
            DecodeAhead(*batch.material, batch.material->mainTexture() ? nullptr : batch.texture);
        else
            DecodeAhead(batch.texture);
        DecodeAhead(batch.maskTexture);
    }
}

void Rehearsal::DrawInParts(const DrawList& list, bool isCovering)
{
    for (std::size_t first = 0; first < list.batches.size(); first += kDrawsPerFlush) {
        const auto begin = list.batches.begin() + static_cast<std::ptrdiff_t>(first);
        const DrawList part{.batches = {begin, begin + std::min(kDrawsPerFlush, list.batches.size() - first)}};
        if (isCovering)
            canvasPass.DrawCovering(painter, {&part, 1});
        else
            canvasPass.Draw(painter, part);
        painter.Flush();
    }
    unflushedDraws = 0;
}

void Rehearsal::Run(const SceneObject& root, Surface& surface, DrawListSource* canvases, bool withCovers)
{
    // Each target once: the covers go to a target of their own.
    Drawn once, covered;
    painter.SetFrame({.targetSize = {1, 1}});
    if (withCovers) {
        // What is switched on comes first, then the interface as a scene's first frame draws it, over opaque cards.
        surface.BindScene();
        drawn = &once;
        for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Search::Active))
            Rehearse(*renderer);
        if (canvases) {
            surface.BindPictureWithDepth();
            drawn = &covered;
            DrawInParts(Unseen(canvases->SampleGraphics(root)), true);
        }
    }
    drawn = &once;
    Rehearse(root, surface, canvases);
    drawn = nullptr;
    // A warm-up runs this every frame, and only a full rehearsal would clear them.
    graphics.clear();
}

void Rehearsal::RehearseRenderers(const SceneObject& root, Surface& surface)
{
    surface.BindScene();
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Search::All))
        Rehearse(*renderer);

    for (const Ref<CameraPass>& pass : root.GetComponentsInChildren<CameraPass>(Search::All))
        if (pass->material)
            painter.Filter(surface.small(0), surface.small(1), *pass->material);
}

void Rehearsal::Rehearse(const SceneObject& root, Surface& surface, DrawListSource* canvases)
{
    RehearseRenderers(root, surface);
    if (canvases) {
        surface.picture().Bind();
        graphics.push_back(Unseen(canvases->SampleGraphics(root)));
        DecodeAhead(graphics.back());
        DrawInParts(graphics.back(), false);
    }
}

void Rehearsal::Rehearse(const Renderer& renderer)
{
    if (const auto* solid = dynamic_cast<const MeshRenderer*>(&renderer); solid && solid->mesh()) {
        solid->mesh()->slots();
        if (solid->mesh()->far())
            solid->mesh()->far()->slots();
    }
    for (const auto& material : renderer.sharedMaterials())
        if (material)
            DrawNothing(material, TextureOf(renderer));
}

DrawList Rehearsal::Unseen(DrawList sampled)
{
    // Where a large picture mask is opaque, what it holds is drawn with no mask.
    for (std::size_t i = 0, count = sampled.batches.size(); i < count; ++i) {
        if (sampled.batches[i].mask == MaskShape::TextureAlpha && !sampled.batches[i].material) {
            DrawBatch copy = sampled.batches[i];
            copy.mask = MaskShape::None;
            copy.maskTexture = nullptr;
            sampled.batches.push_back(std::move(copy));
        }
    }
    // A picture drawn at its size or larger is read at its largest level alone, which is a kind of draw of its own.
    for (std::size_t i = 0, count = sampled.batches.size(); i < count; ++i) {
        if (sampled.batches[i].mayReadLargestLevel()) {
            DrawBatch copy = sampled.batches[i];
            copy.readsLargestLevel = true;
            sampled.batches.push_back(std::move(copy));
        }
    }
    if (drawn)
        std::erase_if(sampled.batches, [&](const DrawBatch& batch) {
            return !drawn->graphics
                        .emplace(batch.texture, batch.material, batch.mask, batch.maskTexture, batch.readsLargestLevel)
                        .second;
        });
    return sampled;
}

void Rehearsal::DrawNothing(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> texture)
{
    if (drawn && !drawn->materials.emplace(material, texture).second)
        return;
    painter.Use(*material, {.texture = std::move(texture)});
    painter.Draw(Geometry{std::vector<Vertex>(1), {0, 0, 0}});
    if (++unflushedDraws == kDrawsPerFlush) {
        painter.Flush();
        unflushedDraws = 0;
    }
}
