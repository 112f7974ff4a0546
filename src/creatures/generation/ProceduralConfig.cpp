/*
 * Draws the parts of a random creature from pools that content fills. The body, arms, face and
 * ears are independent picks, but the palette depends on the body material, so the body has to be
 * drawn first and passed in. The palette draw drops null entries, keeps those that Suits()
 * accepts, and falls back to the wider list when that leaves nothing.
 */
#include "creatures/generation/ProceduralConfig.h"

#include "creatures/generation/ZupletPalette.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/helpers/HArray.h"

namespace HArray = Helpers::HArray;

void ProceduralConfig::PaletteRestriction::Describe(Fields<PaletteRestriction>& fields)
{
    fields.Add("_palette", &PaletteRestriction::_palette);
    fields.Add("_allowedBodyMaterials", &PaletteRestriction::_allowedBodyMaterials);
}

void ProceduralConfig::Describe(Fields<ProceduralConfig>& fields)
{
    fields.Add("_shape", &ProceduralConfig::_shape);
    fields.Add("_familySubtype", &ProceduralConfig::_familySubtype);
    fields.Add("_faceMeshes", &ProceduralConfig::_faceMeshes);
    fields.Add("_headProps", &ProceduralConfig::_headProps);
    fields.Add("_bodyMaterials", &ProceduralConfig::_bodyMaterials);
    fields.Add("_arms", &ProceduralConfig::_arms);
    fields.Add("_facePalettes", &ProceduralConfig::_facePalettes);
    fields.Add("_faceTextures", &ProceduralConfig::_faceTextures);
    fields.Add("_animatorController", &ProceduralConfig::_animatorController);
    fields.Add("_hubAnimatorController", &ProceduralConfig::_hubAnimatorController);
    fields.Add("_sfxPack", &ProceduralConfig::_sfxPack);
    fields.Add("_paletteRestrictions", &ProceduralConfig::_paletteRestrictions);
}

std::shared_ptr<Material> ProceduralConfig::GetRandomBodyMaterial() const
{
    return HArray::GetRandom(_bodyMaterials);
}

std::shared_ptr<Mesh> ProceduralConfig::GetRandomArmsMesh() const
{
    return HArray::GetRandom(_arms);
}

std::shared_ptr<Mesh> ProceduralConfig::GetRandomFaceMesh() const
{
    return HArray::GetRandom(_faceMeshes);
}

std::shared_ptr<Texture> ProceduralConfig::GetRandomFaceTexture() const
{
    return HArray::GetRandom(_faceTextures);
}

Ref<SceneObject> ProceduralConfig::GetRandomHeadProp() const
{
    return HArray::GetRandom(_headProps);
}

std::shared_ptr<ZupletPalette>
ProceduralConfig::GetRandomZupletPalette(const std::shared_ptr<Material>& bodyMaterial) const
{
    // Filters a copy, so null entries stay in the config and merely drop out of this draw.
    auto palettes = _facePalettes;
    std::erase(palettes, nullptr);
    // A default palette in place of null keeps hasColors() true for a skin with a body, so the
    // creature can still be painted.
    if (palettes.empty()) {
        Log::Error("All face plaettes are null in procedural config {}", name);
        return std::make_shared<ZupletPalette>();
    }

    // The unfiltered list is kept as the fallback. Say one of three palettes is restricted to the
    // red body: a blue body then draws from the other two. If all three were restricted to red,
    // blue would draw from all three.
    auto suitable = palettes;
    std::erase_if(suitable, [&](const auto& palette) { return !Suits(palette, bodyMaterial); });
    if (suitable.empty())
        Log::Error("Procedural config {} has a body material that none of its palettes allows", name);
    return HArray::GetRandom(suitable.empty() ? palettes : suitable);
}

bool ProceduralConfig::Suits(const std::shared_ptr<ZupletPalette>& palette,
                             const std::shared_ptr<Material>& bodyMaterial) const
{
    // The first entry for a palette decides, so a second one for it has no effect. An empty
    // allowed list bars the palette from every body, and a palette without an entry goes with any
    // body.
    for (const auto& [restricted, allowed] : _paletteRestrictions)
        if (restricted == palette)
            return std::find(allowed.begin(), allowed.end(), bodyMaterial) != allowed.end();
    return true;
}
