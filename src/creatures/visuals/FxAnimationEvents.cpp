/*
 * Registers the fields of the records that tie faces, effects and sounds to animator states, and
 * of the asset that groups them in lists. CharacterFX reads the effect and the two plain sound
 * lists; ZupletFX adds the faces and the Zuplet voices.
 */
#include "creatures/visuals/FxAnimationEvents.h"

#include "creatures/RandomSfx.h"
#include "engine/audio/AudioClip.h"

void FxAnimationEvent::Describe(Fields<FxAnimationEvent>& fields)
{
    // Has to match a state of the body animator, since CharacterFX subscribes to it by this name.
    fields.Add("state", &FxAnimationEvent::state);
    fields.Add("initialFrame", &FxAnimationEvent::initialFrame);
}

void EffectAnimationEvent::Describe(Fields<EffectAnimationEvent>& fields)
{
    fields.Inherit<FxAnimationEvent>();
    fields.Add("effectLauncher", &EffectAnimationEvent::effectLauncher);
    fields.Add("child", &EffectAnimationEvent::child);
}

void FaceAnimationEvent::Describe(Fields<FaceAnimationEvent>& fields)
{
    fields.Inherit<FxAnimationEvent>();
    fields.Add("face", &FaceAnimationEvent::face);
    // When set, the face animation starts at a random point instead of at its beginning.
    fields.Add("randomFrame", &FaceAnimationEvent::randomFrame);
}

void SfxAnimationEvent::Describe(Fields<SfxAnimationEvent>& fields)
{
    fields.Inherit<FxAnimationEvent>();
    fields.Add("audioClip", &SfxAnimationEvent::audioClip);
    fields.Add("bLoop", &SfxAnimationEvent::bLoop);
}

void SfxRandomAnimationEvent::Describe(Fields<SfxRandomAnimationEvent>& fields)
{
    fields.Inherit<FxAnimationEvent>();
    fields.Add("audioRandomClips", &SfxRandomAnimationEvent::audioRandomClips);
}

void ZupletSfxAnimationEvent::Describe(Fields<ZupletSfxAnimationEvent>& fields)
{
    fields.Inherit<FxAnimationEvent>();
    fields.Add("zupletSfx", &ZupletSfxAnimationEvent::zupletSfx);
}

void FxAnimationEvents::Describe(Fields<FxAnimationEvents>& fields)
{
    // A creature with a plain CharacterFX ignores this list and `zupletSfxEvents`.
    fields.Add("faceEvents", &FxAnimationEvents::faceEvents);
    fields.Add("effectEvents", &FxAnimationEvents::effectEvents);
    fields.Add("sfxEvents", &FxAnimationEvents::sfxEvents);
    fields.Add("sfxRandomEvents", &FxAnimationEvents::sfxRandomEvents);
    fields.Add("zupletSfxEvents", &FxAnimationEvents::zupletSfxEvents);
}
