/*
 * Swaps the creatures in the loaded save for a cast set up in the scene's data. CustomZupletSkins
 * does the work in OnCreate: it freezes the stored save, empties the list of creatures, and
 * refills it from the skins that its elements point to. The last skin can go to the game session
 * as the generated Zuplet instead. The other types here hold data and describe their fields.
 */
#include "frontend/tools/CustomZupletSkins.h"

#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "level/ZupletsLevel.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"

namespace {

// Empty entries in the list are skipped.
void UnlockProps(std::span<const std::shared_ptr<PropDef>> props)
{
    for (const auto& prop : props)
        if (prop)
            GameProgression::instance->UnlockProp(prop);
}

}  // namespace

// Skin has no data of its own. These are members of ZupletSkin, listed here so that a scene can
// fill them in.
void CustomZupletSkin::Skin::Describe(Fields<Skin>& fields)
{
    fields.Add("zupletTemplates", &Skin::zupletTemplates);
    fields.Add("bodyMaterial", &Skin::bodyMaterial);
    fields.Add("arms", &Skin::arms);
    fields.Add("faceMesh", &Skin::faceMesh);
    fields.Add("facePalette", &Skin::facePalette);
    fields.Add("faceTexture", &Skin::faceTexture);
    fields.Add("ears", &Skin::ears);
    fields.Add("animatorControllers", &Skin::animatorControllers);
    fields.Add("propDefs", &Skin::propDefs);
    fields.Add("sfxPack", &Skin::sfxPack);
    fields.Add("danceAnimClipOverride", &Skin::danceAnimClipOverride);
}

void CustomZupletSkin::Describe(Fields<CustomZupletSkin>& fields)
{
    fields.Add("skin", &CustomZupletSkin::skin);
}

void SkinElement::Describe(Fields<SkinElement>& fields)
{
    fields.Add("customZupletSkin", &SkinElement::customZupletSkin);
}

void CustomZupletSkins::Describe(Fields<CustomZupletSkins>& fields)
{
    fields.Add("useLastAsReward", &CustomZupletSkins::useLastAsReward);
    fields.Add("elements", &CustomZupletSkins::elements);
    fields.Add("propsUnlocked", &CustomZupletSkins::propsUnlocked);
}

void CustomZupletSkins::OnCreate()
{
    // This has to come before the edits below, or the emptied list of creatures could reach the
    // player's stored save.
    SaveHandler::instance->FreezeStoredSave();
    SaveData& save = SaveHandler::instance->saveData();
    save.userStats.firstTimePlaying = false;
    save.zuplets.clear();

    for (const SkinElement& element : elements) {
        const ZupletSkin& skin = element.customZupletSkin->skin;
        // Comparing addresses finds the last element, which works because the loop takes
        // references, not copies. With three elements and the flag set, the first two join the
        // save and the third becomes the reward. With a single element, the save is left with no
        // creatures.
        if (useLastAsReward && &element == &elements.back()) {
            // The reward's own props are not unlocked here. Any that should be available at once
            // must be listed in propsUnlocked.
            GameSession::instance->SetGeneratedZuplet(std::make_shared<ZupletSkin>(skin));
        } else {
            UnlockProps(skin.propDefs);
            save.zuplets.push_back(skin.ToZupletDNA());
        }
    }
    UnlockProps(propsUnlocked);
}

void CustomWorld::Describe(Fields<CustomWorld>& fields)
{
    fields.Add("showGUI", &CustomWorld::showGUI);
    fields.Add("showPropItems", &CustomWorld::showPropItems);
    fields.Add("useCustomSkins", &CustomWorld::useCustomSkins);
    fields.Add("customZupletSkins", &CustomWorld::customZupletSkins);
    fields.Add("useCustomCamera", &CustomWorld::useCustomCamera);
    fields.Add("customCamera", &CustomWorld::customCamera);
    fields.Add("useLatsAsReward", &CustomWorld::useLatsAsReward);
    fields.Add("zupletsLevel", &CustomWorld::zupletsLevel);
}
