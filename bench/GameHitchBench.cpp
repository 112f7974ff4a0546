// Every frame of a level, drawn, from the end of the fade to the result screen: the save falls inside. The longest
// must stay under three times the median, and a frame of steady play takes no page faults. Run it with
// MESA_SHADER_CACHE_DISABLE=true to see a machine's first party, and `InAWindow` under Xvfb for frames that are shown.

#include "foundation/effects/SceneFader.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/game/Solution.h"

namespace {

void Hitches(benchmark::State& state, const std::string& level, WindowMode window)
{
    BenchParty party(window);
    party.AskForLevel(level);
    do
        party.DrawFrame();
    while (SceneFader::instance->isChangingScene());

    std::vector<double> frames, processor, pageFaults;
    const auto draw = [&] {
        const long faultsBefore = PageFaults();
        processor.push_back(
            ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID, [&] { frames.push_back(party.DrawFrame()); }));
        pageFaults.push_back(static_cast<double>(PageFaults() - faultsBefore));
    };
    const auto drawWhile = [&](const std::function<bool()>& condition) {
        while (condition())
            draw();
    };
    for ([[maybe_unused]] auto _ : state) {
        drawWhile([] { return LevelCommon::gameState()->gameSubstates->IsInState<CameraTravelingSubstate>(); });
        draw();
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
    // On a busy machine the wall clock also counts the time that others took the processor. A hitch of the game's own,
    // such as loading or compiling, shows on the main thread's clock too.
    const double medianCpu = Quantile(processor, 0.5);
    const auto longestCpu = std::ranges::max_element(processor);
    state.counters["medianCpuMs"] = medianCpu;
    state.counters["longestCpuMs"] = *longestCpu;
    state.counters["longestCpuAtSecond"] =
        static_cast<double>(longestCpu - processor.begin()) * BenchParty::kDrawnFrame;
    state.counters["cpuHitches"] =
        static_cast<double>(std::ranges::count_if(processor, [&](double frame) { return frame >= 3 * medianCpu; }));
    // Of the whole process, the drawing threads' included. The save and creatures coming out take some now and then.
    state.counters["pageFaults"] = Quantile(pageFaults, 0.5);
    state.counters["pageFaultsP90"] = Quantile(pageFaults, 0.9);
    state.counters["pageFaultsMean"] = Mean(pageFaults);
}

void LongestFrame(benchmark::State& state, const std::string& level)
{
    Hitches(state, level, WindowMode::Offscreen);
}

/// Every frame drawn and shown, as in play: under Xvfb (`xvfb-run -s '-screen 0 1280x720x24'`).
void InAWindow(benchmark::State& state, const std::string& level)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return state.SkipWithError("a real window needs a display, such as Xvfb's");
    Hitches(state, level, WindowMode::FullScreen);
}

const bool kIsRegistered = ForEachLevel("LongestFrame", LongestFrame);

}  // namespace

BENCHMARK_CAPTURE(InAWindow, heat_3, kHeaviestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
