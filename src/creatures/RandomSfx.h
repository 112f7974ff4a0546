#pragma once

#include "engine/data/Asset.h"

class AudioClip;

/// A set of sounds of which any one will do.
class RandomSfx final : public Asset {
public:
    static void Describe(Fields<RandomSfx>& fields);

    /// Null for an empty set. The same clip may come twice in a row.
    std::shared_ptr<AudioClip> Pick();

    std::vector<std::shared_ptr<AudioClip>> _audioClips;
    bool _canRepeat = false;
    std::shared_ptr<AudioClip> lastClip;
};
