/*
 * Turns a skin into the record of ids that saves hold, and writes its parts to the log. The ids
 * come from SaveGameAssetProvider, which finds an asset by its address, so a skin has to hold the
 * registered assets themselves and not copies of them.
 */
#include "creatures/generation/ZupletSkin.h"

#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/MainSystem.h"

namespace {

std::string NameOf(const std::shared_ptr<const Asset>& asset)
{
    return asset ? asset->name : "none";
}

std::string NameOf(Ref<SceneObject> objectTemplate)
{
    return objectTemplate ? objectTemplate->name() : "none";
}

}  // namespace

ZupletDNA ZupletSkin::ToZupletDNA() const
{
    const SaveGameAssetProvider& ids = *MainSystem::saveGameAssetProvider();
    // The provider logs a null asset as an error; parts that may be absent go round it and get 0
    // quietly.
    const auto optionalId = [&](const auto& asset) { return asset ? ids.GetAssetID(asset) : 0; };

    ZupletDNA dna;
    dna.bodyMaterial = ids.GetAssetID(bodyMaterial);
    dna.arms = ids.GetAssetID(arms);
    dna.faceMesh = ids.GetAssetID(faceMesh);
    dna.facePalette = ids.GetAssetID(facePalette);
    dna.faceTexture = ids.GetAssetID(faceTexture);
    dna.headProp = ids.GetAssetID(ears);
    dna.sfxPack = ids.GetAssetID(sfxPack);
    dna.danceAnimClipOverride = optionalId(danceAnimClipOverride);
    // Pushed in slot order, as the index alone tells which slot an id is for. Empty slots need
    // their 0: a Body prop on its own gives 0, 0 and its id.
    for (const auto& propDef : propDefs)
        dna.propDefs.push_back(optionalId(propDef));
    for (std::size_t use = 0; use < kZupletUseCount; ++use) {
        // A null template passes silently here, but the IsValid() check below catches its 0.
        dna.zupletTemplates.push_back(optionalId(zupletTemplates[use]));
        dna.animatorControllers.push_back(ids.GetAssetID(animatorControllers[use]));
    }

    if (!dna.IsValid()) {
        Log::Error("Invalid ZupletDNA Saving zuplet");
        ZupletDNA::OnZupletDNACorrupted(dna);
    }
    return dna;
}

ZupletShape ZupletSkin::GetShape() const
{
    // The skin stores no shape, so the template for levels is asked; it has to be set.
    return zupletTemplates[Slot(ZupletAIType::InGame)]->GetComponentInChildren<ProceduralBase>(Search::All)->shape();
}

void ZupletSkin::Dump() const
{
    for (const Enumerator& use : Enumerators<ZupletAIType>())
        Log::Info("Template {}:{}", use.name, NameOf(zupletTemplates[use.value]));
    Log::Info("Body material: {}", NameOf(bodyMaterial));
    Log::Info("Arms: {}", NameOf(arms));
    Log::Info("Face Mesh: {}", NameOf(faceMesh));
    Log::Info("Face Texture: {}", NameOf(faceTexture));
    Log::Info("Face Palette: {}", NameOf(facePalette));
    Log::Info("Ears: {}", NameOf(ears));
    for (const Enumerator& use : Enumerators<ZupletAIType>())
        Log::Info("Animator Controller {}:{}", use.name, NameOf(animatorControllers[use.value]));
    for (const Enumerator& slot : Enumerators<PropType>()) {
        const auto& propDef = propDefs[slot.value];
        // The name logged is that of the Square model, the first of the templates, whatever the
        // creature's shape.
        Log::Info("{} Prop: {}", slot.name, propDef ? NameOf(propDef->templates.front()) : "none");
    }
}
