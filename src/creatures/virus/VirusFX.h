#pragma once

#include "creatures/visuals/CharacterFX.h"

class AudioClip;

/// A virus's effects, and its laugh.
class VirusFX : public CharacterFX {
public:
    static void Describe(Fields<VirusFX>& fields);

    /// It loops until the scene ends.
    void PlayLaughSfx();

    void OnDestroyed() override;

private:
    std::shared_ptr<AudioClip> laughAudioClip;
    bool isLaughing = false;
};
