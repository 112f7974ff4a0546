/*
 * Holds rendered scores to rules of loudness, balance and looping, and finds sounds that no text
 * mentions. GroupOf turns a score's path into a group; CheckRendered looks up that group's window
 * and throws at the first rule that the sound breaks. Loops are also mixed again, track by track,
 * to measure the seam. The search for unplayed sounds stands apart and works on names alone.
 */
#include "scores/Checks.h"

#include "scores/Loudness.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace scores {
namespace {

constexpr double kEffectSpread = 3.0;  // LU
constexpr double kSongSpread = 1.0;    // LU
// Songs may lie 5 to 7 LU below the middle of the effects, and effects at most 3 below it, so the
// two windows do not overlap.
constexpr double kSongLoudness = kEffectLoudness - 6.0;
constexpr double kLargestSwell = 1.0;  // dB
/// LU that the limiter may leave a sound under what its volume asks: more, and its peaks are too sharp for its body.
constexpr double kMostHeldUnder = 0.5;
/// What a song for small speakers keeps of its power below 100 Hz at most, and above 4 kHz at least.
constexpr double kMostDeepBass = 0.06, kLeastAir = 0.01;

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
}

bool Names(const std::string& text, const std::string& sound)
{
    // Goes on past a hit inside a longer name: in "sounds/fx/pop_big sounds/fx/pop" the first is
    // followed by an underscore and refused, the second ends the text and counts.
    for (size_t at = text.find(sound); at != std::string::npos; at = text.find(sound, at + 1)) {
        const size_t end = at + sound.size();
        const bool startsWord = at == 0 || !IsNameCharacter(text[at - 1]);
        if (startsWord && (end == text.size() || !IsNameCharacter(text[end])))
            return true;
    }
    return false;
}

}  // namespace

const std::vector<LoudnessWindow>& LoudnessWindows()
{
    // Built once, on the first call. The group names view string literals, so they outlive the
    // list.
    static const std::vector<LoudnessWindow> windows = [] {
        std::vector<LoudnessWindow> all{{"music", kSongLoudness - kSongSpread, kSongLoudness + kSongSpread}};
        for (const std::string_view group : {"sounds/bed", "sounds/fx", "sounds/jingles", "sounds/ui", "sounds/viruses",
                                             "sounds/voices", "sounds/winch"})
            all.push_back({group, kEffectLoudness - kEffectSpread, kEffectLoudness + kEffectSpread});
        return all;
    }();
    return windows;
}

std::string GroupOf(const std::string& scoreFile)
{
    const std::filesystem::path path(scoreFile);
    const std::string folder = path.parent_path().filename().string();
    if (folder == "music")
        return folder;
    // A file right under sounds names its own group: sounds/ui.yaml gives sounds/ui, and so does
    // sounds/ui/click.yaml.
    return "sounds/" + (folder == "sounds" ? path.stem().string() : folder);
}

void CheckRendered(const Score& score, const Channels& channels, const std::string& group)
{
    const auto& windows = LoudnessWindows();
    const auto window = std::ranges::find(windows, group, &LoudnessWindow::group);
    // A new folder of sounds fails here until LoudnessWindows lists it.
    if (window == windows.end())
        throw std::runtime_error(fmt::format("'{}' is in no group of known loudness", group));
    const std::string name = score.name.empty() ? "the score" : score.name;
    const double heard = HeardLoudness(channels, score.loop);
    // Just too quiet counts here; a sound louder than its volume asks is left to the window below.
    if (const double wanted = WantedLoudness(score); heard < wanted - kMostHeldUnder)
        throw std::runtime_error(fmt::format("{} is heard at {:.1f} LUFS where its volume asks for {:.1f}: its peaks "
                                             "are held down as far as they may go, so give it more body, or ask for "
                                             "less",
                                             name, heard, wanted));
    if (heard < window->quietest || heard > window->loudest)
        throw std::runtime_error(fmt::format("{} is heard at {:.1f} LUFS, outside {}'s window of {} to {}: set its "
                                             "volume, or give a short sound more body",
                                             name, heard, group, window->quietest, window->loudest));
    if (score.isSong) {
        const Balance balance = BalanceOf(channels, kSampleRate);
        if (balance.bass > kMostDeepBass || balance.air < kLeastAir)
            throw std::runtime_error(fmt::format("{} has {:.1f} % of its power below 100 Hz and {:.2f} % above 4 kHz: "
                                                 "small speakers want at most {} % and at least {} %",
                                                 name, 100 * balance.bass, 100 * balance.air, 100 * kMostDeepBass,
                                                 100 * kLeastAir));
    }
    if (!score.loop)
        return;
    const double swell = WorstSeamSwell(score);
    if (swell > kLargestSwell)
        throw std::runtime_error(fmt::format("{} swells by {:.1f} dB after its seam, more than {}",
                                             score.name.empty() ? "the loop" : score.name, swell, kLargestSwell));
}

double WorstSeamSwell(const Score& score)
{
    // Starting at 0 means that a loop whose tracks all fade, or one without tracks, reports no
    // swell.
    double worst = 0.0;
    for (const Track& track : score.tracks) {
        // A copy, so that the caller's score keeps its tracks and reverb. Every track costs a
        // whole mixdown.
        Score alone = score;
        alone.tracks = {track};
        alone.reverb = 0.0f;  // a wrapped echo only ever fades
        worst = std::max(worst, SeamSwell(Mixdown(alone)));
    }
    return worst;
}

std::vector<std::string> Unplayed(const std::vector<std::string>& sounds, const std::vector<std::string>& texts)
{
    std::vector<std::string> unplayed;
    // A sound is sought in text after text until one names it; those left over keep their order.
    for (const std::string& sound : sounds)
        if (std::ranges::none_of(texts, [&](const std::string& text) { return Names(text, sound); }))
            unplayed.push_back(sound);
    return unplayed;
}

}  // namespace scores
