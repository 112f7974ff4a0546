#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace scores {

/// A chord symbol such as "F#m7": the pitch class of its root and its tones in semitones above that.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

/// The pitch classes of a key.
using Scale = std::bitset<12>;

/// One word of a track's `notes`, with the holds that follow it.
struct Figure {
    int start = 0;  // steps
    int steps = 1;
    float gain = 1.0f;
    /// Notes that sound together, each as the note numbers that it glides through.
    std::vector<std::vector<float>> voices;
    /// 1 to 9 for a tone of the current chord, kWholeChord for all of it, 0 when `voices` says what sounds.
    int degree = 0;

    static constexpr int kWholeChord = -1;
};

struct Phrase {
    std::vector<Figure> figures;
    int steps = 0;
};

// These throw std::invalid_argument, saying what was expected.

/// `hitPitch` is the note of an "x". Bar lines must fall on multiples of `stepsPerBar`.
Phrase ParsePhrase(std::string_view text, float hitPitch, int stepsPerBar);
std::vector<Chord> ParseChords(std::string_view text);
Scale ParseKey(std::string_view text);

/// The notes that a chord figure stands for, in the given octave.
std::vector<float> ChordTones(const Chord& chord, int degree, int octave);

}  // namespace scores
