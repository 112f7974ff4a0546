/*
 * Turns a record of ids back into a ZupletSkin, or reports what it lacks. ToZupletSkin() checks
 * the ids, looks them up through a copy in which ids that fail are cleared, and checks that copy
 * again, so one list of missing parts serves both damaged records and unknown assets. Props and
 * the dance may be absent; the other parts may not.
 */
#include "creatures/generation/ZupletDNA.h"

#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletPalette.h"
#include "creatures/generation/ZupletSkin.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/MainSystem.h"

namespace {

/// An entry that a damaged save lacks counts as no asset.
std::int32_t IdAt(const std::vector<std::int32_t>& ids, std::size_t index)
{
    return index < ids.size() ? ids[index] : 0;
}

std::string_view UseName(std::size_t use)
{
    return EnumName(static_cast<ZupletAIType>(use));
}

/// One line for each id that a creature cannot do without.
std::string MissingParts(const ZupletDNA& dna)
{
    std::string lines;
    for (std::size_t use = 0; use < kZupletUseCount; ++use) {
        if (IdAt(dna.zupletTemplates, use) == 0)
            lines += fmt::format("\n-Zuplet Template of type '{}' not found.", UseName(use));
        if (IdAt(dna.animatorControllers, use) == 0)
            lines += fmt::format("\n-Animator Controller  of type '{}' not found.", UseName(use));
    }
    const std::pair<std::int32_t, const char*> parts[] = {
        {dna.bodyMaterial, "Body Material"}, {dna.arms, "Arms"},
        {dna.faceMesh, "Face Mesh"},         {dna.facePalette, "Face Palette"},
        {dna.faceTexture, "Face Texture"},   {dna.headProp, "Head Prop"},
        {dna.sfxPack, "Sfx Pack"},
    };
    for (const auto& [id, part] : parts)
        if (id == 0)
            lines += fmt::format("\n-{} not found.", part);
    return lines;
}

// These two clear an id that names nothing of the right kind, so that the record then tells what is missing.

template <class T>
void Resolve(std::int32_t& id, std::shared_ptr<T>& asset)
{
    // An id of 0 is normal for a prop or the dance, and looking it up would log an error.
    if (id != 0)
        asset = MainSystem::saveGameAssetProvider()->GetAsset<T>(id);
    if (!asset)
        id = 0;
}

void Resolve(std::int32_t& id, Ref<SceneObject>& objectTemplate)
{
    // Has no test for 0, since the ids that come here have passed IsValid().
    objectTemplate = MainSystem::saveGameAssetProvider()->GetTemplate(id);
    if (!objectTemplate)
        id = 0;
}

std::shared_ptr<ZupletSkin> ResolveAll(ZupletDNA& dna)
{
    auto skin = std::make_shared<ZupletSkin>();
    Resolve(dna.bodyMaterial, skin->bodyMaterial);
    Resolve(dna.arms, skin->arms);
    Resolve(dna.faceMesh, skin->faceMesh);
    Resolve(dna.facePalette, skin->facePalette);
    Resolve(dna.faceTexture, skin->faceTexture);
    Resolve(dna.headProp, skin->ears);
    Resolve(dna.sfxPack, skin->sfxPack);
    Resolve(dna.danceAnimClipOverride, skin->danceAnimClipOverride);

    // IsValid() does not cover this list: a short one is filled up with 0, and a long one is cut
    // to the three slots.
    dna.propDefs.resize(kPropTypeCount);
    for (std::size_t slot = 0; slot < kPropTypeCount; ++slot)
        Resolve(dna.propDefs[slot], skin->propDefs[slot]);

    // The indexing relies on the earlier IsValid(), which fails if either list is shorter than
    // kZupletUseCount.
    for (std::size_t use = 0; use < kZupletUseCount; ++use) {
        Resolve(dna.zupletTemplates[use], skin->zupletTemplates[use]);
        Resolve(dna.animatorControllers[use], skin->animatorControllers[use]);
        if (!skin->animatorControllers[use]) {
            Log::Error("Error loading zuplet animatorController of type {}", UseName(use));
            // The cleared id has already made the record invalid, so the skin will be dropped and
            // the remaining uses need no lookup.
            break;
        }
    }
    return skin;
}

}  // namespace

bool ZupletDNA::IsValid() const
{
    return MissingParts(*this).empty();
}

std::shared_ptr<ZupletSkin> ZupletDNA::ToZupletSkin() const
{
    // Works on a copy, so this record keeps its ids even when an asset is unknown.
    ZupletDNA resolved = *this;
    auto skin = IsValid() ? ResolveAll(resolved) : nullptr;
    // If arms holds 77 and no mesh has that id, ResolveAll() has set it to 0 and the report lists
    // Arms. An unknown prop id is cleared too but does not fail this test, so the creature comes
    // without that prop.
    if (resolved.IsValid())
        return skin;
    OnZupletDNACorrupted(resolved);
    return nullptr;
}

void ZupletDNA::OnZupletDNACorrupted(const ZupletDNA& dna)
{
    Log::Warning("Zuplet DNA was corrupted. Creating new random zuplet:{}", MissingParts(dna));
}
