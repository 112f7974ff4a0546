#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class SoundSource;

/// A fan's hum, which rises with the rate of the taps.
class FanAudio final : public Component {
public:
    static void Describe(Fields<FanAudio>& fields);

    void OnBegin() override;
    void OnDeactivate() override;

    /// Call it every frame.
    void AdjustAudio(float tapFrequency);

private:
    std::shared_ptr<AudioClip> audioClip;
    float maxFrequency = 12;  // the taps a second that give `maxPitch`
    float maxPitch = 4;
    float pitchAdjustmentSpeed = 1;

    Ref<SoundSource> audioSource;
    float pitch = 0;
};
