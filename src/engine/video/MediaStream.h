#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <optional>

// The two halves of a video file. A file that cannot be opened throws a `DataError`; one that breaks off just ends.

/// Reads a video's pictures in order.
class PictureStream {
public:
    explicit PictureStream(const std::filesystem::path& file);
    ~PictureStream();

    /// 0 when the file does not say.
    double length() const;
    /// Passes over every picture that is due by then, and gives the last of them if there is one.
    std::optional<Image> AdvanceTo(double seconds);
    /// The last picture has had its time.
    bool IsOverAt(double seconds) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The whole of the first sound track, in stereo. Empty when there is none.
SoundSamples ReadSoundTrack(const std::filesystem::path& file);
