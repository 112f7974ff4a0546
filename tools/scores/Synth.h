#pragma once

#include "scores/Score.h"

#include <vector>

namespace scores {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// One note at gain 1, from its onset to the end of its tail. In a loop of `loopLength` seconds (0 for none) steady
/// tones are tuned to a whole number of cycles, so that a drone's release lies in phase over its own attack.
Samples Synthesize(const Instrument& instrument, const Note& note, double loopLength);

}  // namespace scores
