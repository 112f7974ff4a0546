/*
 * Swaps a creature's materials for grid materials and drives them along the curves of one config.
 * Init notes the renderers and their original materials, and everything later works from that
 * list, so a shading begun before it has nothing to change. Shade puts the grid copies on and
 * writes the first values; OnFrame then continues until the progress reaches 1. At that point the
 * originals come back as fresh copies if the config asks for it, and otherwise the grid materials
 * stay on.
 */
#include "foundation/effects/GridShadingController.h"

#include "engine/data/Required.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"

namespace {

/// What makes a creature look like itself.
constexpr std::string_view kKeptProperties[] = {"_Color",   "_FaceColor",     "_MouthColor", "_DetailColor", "_HColor",
                                                "_SColor",  "_RimColor",      "_RimMin",     "_RimMax",      "_RimDir",
                                                "_MainTex", "_RampThreshold", "_RampSmooth"};

// Trails, particles and the object named "shadow" keep their own materials throughout a shading.
bool IsPartOfBody(const Ref<Renderer>& renderer)
{
    return !renderer.As<TrailRenderer>() && !renderer.As<ParticleEmitter>() && renderer->name() != "shadow";
}

}  // namespace

void MaterialSet::Describe(Fields<MaterialSet>& fields)
{
    fields.Add("bodyMaterial", &MaterialSet::bodyMaterial);
    fields.Add("faceMaterial", &MaterialSet::faceMaterial);
}

void GridShadingController::Describe(Fields<GridShadingController>& fields)
{
    fields.Add("materialSet", &GridShadingController::materialSet);
    fields.Add("nearPair", &GridShadingController::nearPair);
    fields.Add("farPair", &GridShadingController::farPair);
    fields.Add("toColor", &GridShadingController::toColor);
    fields.Add("appearConfig", &GridShadingController::appearConfig);
    fields.Add("exitConfig", &GridShadingController::exitConfig);
    fields.Add("enterTubeConfig", &GridShadingController::enterTubeConfig);
    fields.Add("deathConfig", &GridShadingController::deathConfig);
    fields.Add("stunnedConfig", &GridShadingController::stunnedConfig);
    fields.Add("autoInit", &GridShadingController::autoInit);
}

void GridShadingController::OnBegin()
{
    // A shading that began before the first frame must not have its grid materials taken for the creature's own.
    if (autoInit && !(animating && !rendererMaterials.empty()))
        Init();
}

void GridShadingController::OnFrame()
{
    if (animating)
        UpdateMaterials();
}

// Must run while the creature wears its own materials; during a shading it would note the grid
// ones as originals, and ResetMaterials could no longer bring back the real look.
void GridShadingController::Init()
{
    rendererMaterials.clear();
    for (const Ref<Renderer>& renderer : object().parent()->GetComponentsInChildren<Renderer>())
        if (IsPartOfBody(renderer))
            rendererMaterials.push_back({renderer, renderer->materials()});
    currConfig = appearConfig;
}

// The order matters: InitMaterials reads currConfig, and UpdateMaterials writes to the copies it
// has just put on. The update also adds a frame's time to t, so a shading with a loopTime of 0 is
// over before this returns.
void GridShadingController::Shade(const GridShadingConfig& config, float t)
{
    currConfig = config;
    animating = true;
    T = t;
    InitMaterials();
    UpdateMaterials();
    if (currConfig.particlesEffectLauncher)
        MainSystem::effectsManager()->LaunchEffect(currConfig.particlesEffectLauncher->name(), {.transform = object()});
}

void GridShadingController::InitMaterials()
{
    const Vec2 gridScale = GridScale();
    for (const auto& [renderer, originals] : rendererMaterials) {
        if (!renderer)
            continue;
        Renderer::Materials shaded;
        // Copies from the noted originals, not from what the renderer wears now, so a shading that
        // interrupts another still gets the creature's own colours. The set at index 1 must exist
        // for double shading, or at() throws.
        for (const auto& original : originals)
            shaded.push_back(ShadedCopyOf(*original, materialSet.at(currConfig.doubleShading ? 1 : 0), gridScale));
        renderer->SetMaterials(std::move(shaded));
    }
}

Renderer::Materials GridShadingController::SampleMaterials() const
{
    Renderer::Materials samples;
    // Unlike Init, this includes inactive children and needs no earlier Init. Both sets are
    // sampled whatever the current config: three body materials and two sets give six samples.
    for (const Ref<Renderer>& renderer : object().parent()->GetComponentsInChildren<Renderer>(Search::All)) {
        if (!IsPartOfBody(renderer))
            continue;
        for (const auto& original : renderer->sharedMaterials())
            for (const MaterialSet& set : materialSet)
                samples.push_back(ShadedCopyOf(*original, set, Vec2::One()));
    }
    return samples;
}

/// The grid lies on the screen, so it gets finer with distance to keep its size on the creature.
Vec2 GridShadingController::GridScale() const
{
    float scale = nearPair.y;
    // Without a main camera, or with both distances equal, which would divide by zero, the near
    // scale stands.
    if (const Ref<Camera> camera = Camera::main(); camera && farPair.x != nearPair.x) {
        const float distance = Distance(position(), camera->position());
        // With the default pairs, a distance of 10 gives 1 + 0.5 * 2 = 2. It is not held to the
        // pairs: a distance of 20 gives 4.
        scale = LerpUnclamped(nearPair.y, farPair.y, (distance - nearPair.x) / (farPair.x - nearPair.x));
    }
    return {scale, scale / Screen::aspect()};
}

std::shared_ptr<Material> GridShadingController::ShadedCopyOf(const Material& original, const MaterialSet& set,
                                                              Vec2 gridScale) const
{
    const auto& grid = original.HasProperty("_FaceColor") ? set.faceMaterial : set.bodyMaterial;
    auto shaded = Required(grid, "materialSet").Clone();
    // A material without this property gets the plain grid clone, with none of the settings below.
    if (!original.HasProperty("_Color"))
        return shaded;

    for (const std::string_view property : kKeptProperties)
        shaded->CopyProperty(property, original);
    if (currConfig.doubleShading)
        shaded->SetVector("_InitialPosition", currConfig.initialPosition);
    shaded->SetTextureScale("_GridTex", gridScale);
    shaded->SetFloat("_LoopTime", currConfig.loopTime);
    shaded->SetColor("_ToColor", currConfig.useDynamicColor ? original.color() : toColor);
    return shaded;
}

void GridShadingController::UpdateMaterials()
{
    T += Time::delta();
    // A loopTime of 0 counts as finished. The value may pass 1 on the last step: 0.52 s into 0.5 s
    // gives 1.04.
    const float progress = currConfig.loopTime > 0 ? T / currConfig.loopTime : 1;
    const auto setCurves = [&](Material& material) {
        material.SetFloat("_Timee", T);
        material.SetFloat("_ColorBlend", currConfig.colorCurve.Evaluate(progress));
        material.SetFloat("_Alpha", currConfig.alphaCurve.Evaluate(progress));
        material.SetFloat("_ExitCurve", currConfig.gridCurve.Evaluate(progress));
        if (currConfig.doubleShading) {
            material.SetFloat("_ColorBlend_B", currConfig.colorCurve_b.Evaluate(progress));
            material.SetFloat("_Alpha_B", currConfig.alphaCurve_b.Evaluate(progress));
            material.SetFloat("_ExitCurve_B", currConfig.gridCurve_b.Evaluate(progress));
        }
    };
    // Every slot follows, or a mesh of two materials would leave half of itself standing.
    for (const RendererMaterials& part : rendererMaterials) {
        if (!part.renderer)
            continue;
        for (const auto& material : part.renderer->materials())
            setCurves(*material);
    }

    // Decided after the curves are written, so the end values are on the materials that stay. T is
    // kept too, because hasDisappeared compares it with loopTime.
    animating = progress < 1;
    if (!animating && currConfig.resetMaterials)
        ResetMaterials();
}

void GridShadingController::ResetMaterials()
{
    for (const auto& [renderer, originals] : rendererMaterials) {
        if (!renderer)
            continue;
        Renderer::Materials copies;
        // Cloned so that the noted originals stay out of the renderer's hands and can serve the
        // next shading.
        for (const auto& original : originals)
            copies.push_back(original->Clone());
        renderer->SetMaterials(std::move(copies));
    }
}
