#pragma once

#include "scores/Synth.h"

#include <string>

namespace scores {

/// One or two channels of equal length.
using Channels = std::vector<Samples>;

/// Plays a score: stereo when a track is panned, at a standard loudness, and for a loop with the tails wrapped round.
Channels Mixdown(const Score& score);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace scores
