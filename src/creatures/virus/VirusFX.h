#pragma once

#include "creatures/visuals/CharacterFX.h"

class AudioClip;

/// A virus's effects, and its laugh.
class VirusFX final : public CharacterFX {
public:
    /// It loops until the scene ends.
    void PlayLaughSfx();

private:
    std::shared_ptr<AudioClip> laughAudioClip;
};
