// Every frame of a level, drawn, from the end of the fade to the result screen: the save falls inside. The longest
// must stay under three times the median. Run it with MESA_SHADER_CACHE_DISABLE=true to see a machine's first party.

#include "foundation/effects/SceneFader.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/game/Solution.h"

namespace {

void LongestFrame(benchmark::State& state, const std::string& level)
{
    BenchParty party;
    party.AskForLevel(level);
    do
        party.DrawFrame();
    while (SceneFader::instance->isChangingScene());

    std::vector<double> frames;
    const auto drawWhile = [&](const std::function<bool()>& condition) {
        while (condition())
            frames.push_back(party.DrawFrame());
    };
    for ([[maybe_unused]] auto _ : state) {
        drawWhile([] { return LevelCommon::gameState()->gameSubstates->IsInState<CameraTravelingSubstate>(); });
        frames.push_back(party.DrawFrame());
        Solution::Play(party, {});
        drawWhile([] { return !BenchParty::hasResult(); });
        drawWhile([end = Time::unscaledNow() + 10] { return Time::unscaledNow() < end; });
    }

    const double median = Quantile(frames, 0.5);
    const auto longest = std::ranges::max_element(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["medianMs"] = median;
    state.counters["longestMs"] = *longest;
    state.counters["longestAtSecond"] = static_cast<double>(longest - frames.begin()) * BenchParty::kDrawnFrame;
    state.counters["hitches"] =
        static_cast<double>(std::ranges::count_if(frames, [&](double frame) { return frame >= 3 * median; }));
}

const bool kIsRegistered = ForEachLevel("LongestFrame", LongestFrame);

}  // namespace
