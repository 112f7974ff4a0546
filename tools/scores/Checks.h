#pragma once

#include "scores/Mixdown.h"

#include <string>
#include <string_view>
#include <vector>

namespace scores {

/// The loudness, as heard, that every file of a group keeps to, so that none of them is buried or stands out.
struct LoudnessWindow {
    std::string_view group;    // `music`, or a folder or bank under `sounds`
    double quietest, loudest;  // LUFS
};

/// Every group's window; an effect group lets a file lie 3 LU either side of the normal effect.
const std::vector<LoudnessWindow>& LoudnessWindows();

/// The group of a score file, from its place under the content folder: `sounds/voices/sphere.yaml` is `sounds/voices`.
std::string GroupOf(const std::string& scoreFile);

/// Throws when a rendered sound leaves its group's window or falls short of what its volume asks, when a song keeps too
/// much deep bass or too little air for small speakers, or when a loop swells by more than 1 dB after its seam.
void CheckRendered(const Score& score, const Channels& channels, const std::string& group);

/// The largest swell of any one track of a loop after the seam, in dB. A track is measured alone, since a drum hit at
/// the seam would hide a drone that swells beneath it.
double WorstSeamSwell(const Score& score);

/// The sounds, named as content names them, that no text names: `sounds/fx/pop` is named by `[sounds/fx/pop]`, not by
/// `sounds/fx/pop_big`.
std::vector<std::string> Unplayed(const std::vector<std::string>& sounds, const std::vector<std::string>& texts);

}  // namespace scores
