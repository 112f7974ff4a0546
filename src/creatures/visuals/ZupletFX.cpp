/*
 * Extends the creature effects with face and voice records, scheduled in the same way as the
 * base's own. A face is played as a state of a separate face animator, and a voice as a clip
 * picked from the sfx pack by its type. The remaining methods are called by animations to switch
 * renderers and shadow and to run the grid shading.
 */
#include "creatures/visuals/ZupletFX.h"

#include "creatures/visuals/FxAnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/GridShadingController.h"

void ZupletFX::Describe(Fields<ZupletFX>& fields)
{
    fields.Inherit<CharacterFX>();
    fields.Add("sfxPack", &ZupletFX::sfxPack);
    fields.Add("faceAnimator", &ZupletFX::faceAnimator);
    fields.Add("gridShadingController", &ZupletFX::gridShadingController);
    fields.Add("shadow", &ZupletFX::shadow);
    // Animations call these operations by the quoted names, so changing a string here means
    // changing the clips too.
    fields.Operation("ExitAnimationFinished", &ZupletFX::ExitAnimationFinished);
    fields.Operation("ActivateRenderers", &ZupletFX::ActivateRenderers);
    fields.Operation("Disappear", &ZupletFX::Disappear);
    fields.Operation("Appear", &ZupletFX::Appear);
    fields.Operation("EnableShadow", &ZupletFX::EnableShadow);
}

void ZupletFX::InitFxAnimationEvents()
{
    // Without this call the effect and plain sound records would never be subscribed.
    CharacterFX::InitFxAnimationEvents();
    for (const auto& rules : fxAnimationEvents) {
        for (const FaceAnimationEvent& rule : rules->faceEvents) {
            Schedule(rule, fmt::format("FaceAnimationEvent-> state: {} face: {}", rule.state, rule.face),
                     [this, &rule] { SetFace(rule.face, rule.randomFrame); });
        }
        for (const ZupletSfxAnimationEvent& rule : rules->zupletSfxEvents) {
            const std::string_view type = EnumName(rule.zupletSfx);
            Schedule(rule, fmt::format("ZupletSfxAnimationEvent-> state: {} sfx type: {}", rule.state, type),
                     [this, &rule] { PlayZupletSfx(rule.zupletSfx, false); });
        }
    }
}

void ZupletFX::SetFace(std::string_view faceName, bool randomFrame)
{
    // A name the face animator does not know is ignored, and the present face stays. Otherwise the
    // state plays from its start, or from a random point so that several Zuplets do not move their
    // faces in step.
    if (const std::int32_t face = NameHash(faceName); faceAnimator->HasState(face))
        faceAnimator->Play(face, randomFrame ? Random::drawing().Value() : 0);
}

void ZupletFX::PlayZupletSfx(ZupletSfxType type, bool loop)
{
    if (!sfxPack) {
        Log::Error("{} has no sfx pack assigned.", name());
        return;
    }
    // The enum value is the position in the pack, so the clips must stand in the order of
    // ZupletSfxType. A pack of five clips serves the values 0 to 4, and a higher one is logged and
    // skipped.
    const auto index = static_cast<std::size_t>(type);
    if (index >= sfxPack->_audioClips.size())
        return Log::Error("The sfx pack {} has no clip for {}", sfxPack->name, EnumName(type));

    // A crowd with one voice says a thing once, not in chorus. The sound is only read while it starts, so one serves
    // every call.
    voice->_audioClip = sfxPack->_audioClips[index];
    // `voice` is reused, so whatever one call sets would leak into the next unless it is set again
    // each time.
    voice->_props._loop = loop;
    voice->_props._checkConsecutiveSfx = true;
    voice->_props._maxSameSfx = 1;
    voice->_props._sameSfxTimeThrehold = 3;
    if (const auto audio = MainSystem::audioManager())
        audio->PlayCustomSfx(voice);
}

void ZupletFX::ActivateRenderers(int how)
{
    // Looked up on every call, so renderers added since the last one are covered. Zero or less
    // hides them.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(how > 0);
}

void ZupletFX::Disappear()
{
    // The shading under way is wound up first: T goes to its loopTime and the materials are reset
    // before the exit shading starts. Appear needs none of this and shades at once.
    gridShadingController->T = gridShadingController->currConfig.loopTime;
    gridShadingController->ResetMaterials();
    gridShadingController->Init();
    gridShadingController->Shade(gridShadingController->exitConfig, 0);
}

void ZupletFX::Appear()
{
    gridShadingController->Shade(gridShadingController->appearConfig, 0);
}

void ZupletFX::EnableShadow(bool how)
{
    shadow->SetActive(how);
}

void ZupletMenuFX::Describe(Fields<ZupletMenuFX>& fields)
{
    fields.Inherit<ZupletFX>();
    fields.Operation("OnBornAndTouchFloor", &ZupletMenuFX::OnBornAndTouchFloor);
}
