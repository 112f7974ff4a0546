#pragma once

#include "engine/scene/Component.h"
#include "foundation/audio/Sfx.h"

class RandomSfx;

/// Lets an effect object, an animation event or an action list play a sound. An empty argument does nothing.
class AudioPlayer final : public Component {
public:
    /// The argument of an animation event: `{clip: sounds/fx/pop, volume: 0.5}`.
    struct OneShotEvent {
        static void Describe(Fields<OneShotEvent>& fields);

        std::shared_ptr<AudioClip> clip;
        float volume = 1;
    };

    static void Describe(Fields<AudioPlayer>& fields);

    void OnActivate() override { PlayCustomSfx(autoPlayedSfx); }

    void PlayAudioClip(const std::shared_ptr<AudioClip>& clip);
    void PlayAudioClipOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);
    void PlayAudioClipOneShotAnimationEvent(const OneShotEvent& event)
    {
        PlayAudioClipOneShot(event.clip, event.volume);
    }
    void PlayCustomSfx(const std::shared_ptr<Sfx>& sfx);
    void PlayRandomSfx(const std::shared_ptr<RandomSfx>& randomSfx);

    /// Plays whenever the object is activated.
    std::shared_ptr<Sfx> autoPlayedSfx;
};
