#pragma once

#include "scores/Instrument.h"

#include <string>
#include <vector>

namespace scores {

struct Note {
    double start = 0.0;   // seconds
    double length = 0.0;  // seconds until the release
    float gain = 1.0f;
    std::vector<float> glide;  // note numbers, evenly spread over the length
};

struct Track {
    Instrument instrument;
    float pan = 0.0f;  // -1 left to 1 right
    std::vector<Note> notes;
};

/// One sound or song with every note placed in time.
struct Score {
    std::string name;  // empty for a file that holds just this score
    std::vector<Track> tracks;
    double length = 0.0;  // seconds, without the tails
    bool loop = false;
    float reverb = 0.0f;
    float volume = 1.0f;
    bool isSong = false;  // it has chords, and is voiced for a television's small speakers
};

/// Reads the one score or the bank of named scores in a YAML text (docs/sound.md).
/// Throws std::runtime_error with the file name and the line.
std::vector<Score> ReadScores(const std::string& yaml, const std::string& fileName);

}  // namespace scores
