#pragma once

#include "engine/data/Asset.h"

#include <cstdint>

/// Interleaved 16-bit samples, in one or two channels.
struct SoundSamples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 44100;
};

/// A WAV file under a content root, named without its ending: `sounds/fx/pop`. Loading reads only its length, so a run
/// without a sound device never touches the samples.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Open(const std::string& path);

    float length() const { return seconds; }

    /// Throws a `DataError` for a damaged file.
    virtual SoundSamples Decode() const;

protected:
    float seconds = 0;

private:
    std::filesystem::path file;
};
