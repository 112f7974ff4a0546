/*
 * Starts the looping laugh and ends it with the component. The audio manager may be missing at
 * either point, and then no sound is touched.
 */
#include "creatures/virus/VirusFX.h"

#include "engine/audio/AudioClip.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

void VirusFX::Describe(Fields<VirusFX>& fields)
{
    fields.Inherit<CharacterFX>();
    fields.Add("laughAudioClip", &VirusFX::laughAudioClip);
}

void VirusFX::PlayLaughSfx()
{
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(laughAudioClip, true);
    isLaughing = true;
}

void VirusFX::OnDestroyed()
{
    // A virus that never laughed leaves the clip alone.
    if (const auto audio = MainSystem::audioManager(); audio && isLaughing)
        audio->StopSfx(laughAudioClip);
}
