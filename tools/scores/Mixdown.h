#pragma once

#include "scores/Synth.h"

#include <string>

namespace scores {

/// One or two channels of equal length.
using Channels = std::vector<Samples>;

/// What a score at volume 1 is levelled to, in LUFS as heard: an effect by its loudest moment, a loop over its whole
/// length. Songs use volume 0.5, which puts them 6 LU under the effects.
constexpr double kEffectLoudness = -18.0;
/// What playing a mono file on a centred source adds to its loudness, in LU: each speaker gets the pan law's share,
/// which is some 4.5 dB down, as measured on the sound device.
constexpr double kMonoOnSpeakers = -1.5;

/// What the score's volume asks it to be heard at, in LUFS.
double WantedLoudness(const Score& score);

/// Plays a score: stereo when a track is panned, at a standard loudness, and for a loop with the tails wrapped round.
Channels Mixdown(const Score& score);

/// How loud a rendered sound is heard, in LUFS.
double HeardLoudness(const Channels& channels, bool loop);
/// How many decibels a loop's level rises just after its seam above the loudest moment anywhere else: a note that
/// swells at every wrap stands out, and an accent that recurs elsewhere in the loop does not.
double SeamSwell(const Channels& channels);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace scores
