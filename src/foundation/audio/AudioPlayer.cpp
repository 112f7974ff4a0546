/*
 * Passes each requested sound on to the AudioManager and drops whatever channel comes back, so a
 * sound started here cannot be stopped through this component. Every play method first checks its
 * argument and then that an audio manager exists, and does nothing if either is missing.
 */
#include "foundation/audio/AudioPlayer.h"

#include "creatures/RandomSfx.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

void AudioPlayer::OneShotEvent::Describe(Fields<OneShotEvent>& fields)
{
    fields.Add("clip", &OneShotEvent::clip);
    fields.Add("volume", &OneShotEvent::volume);
}

void AudioPlayer::Describe(Fields<AudioPlayer>& fields)
{
    fields.Add("autoPlayedSfx", &AudioPlayer::autoPlayedSfx);
    fields.Operation("PlayAudioClip", &AudioPlayer::PlayAudioClip);
    // The event form receives clip and volume as one OneShotEvent and unpacks them for
    // PlayAudioClipOneShot, which is not registered itself.
    fields.Operation("PlayAudioClipOneShotAnimationEvent", &AudioPlayer::PlayAudioClipOneShotAnimationEvent);
    fields.Operation("PlayCustomSfx", &AudioPlayer::PlayCustomSfx);
    fields.Operation("PlayRandomSfx", &AudioPlayer::PlayRandomSfx);
}

void AudioPlayer::PlayAudioClip(const std::shared_ptr<AudioClip>& clip)
{
    if (clip)
        if (const auto audio = MainSystem::audioManager())
            audio->PlaySfx(clip, false);
}

void AudioPlayer::PlayAudioClipOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (clip)
        if (const auto audio = MainSystem::audioManager())
            audio->PlaySfxOneShot(clip, volumeScale);
}

// Gives no custom props, so the sound's own `_props` apply. OnActivate comes through here too,
// which is why an unset `autoPlayedSfx` is harmless.
void AudioPlayer::PlayCustomSfx(const std::shared_ptr<Sfx>& sfx)
{
    if (sfx)
        if (const auto audio = MainSystem::audioManager())
            audio->PlayCustomSfx(sfx);
}

void AudioPlayer::PlayRandomSfx(const std::shared_ptr<RandomSfx>& randomSfx)
{
    if (randomSfx)
        if (const auto audio = MainSystem::audioManager())
            audio->PlayRandomSfx(randomSfx);
}
