// A hundred levels in one sitting, with a window: 300 MB at most, and no growth.

#include "foundation/effects/SceneFader.h"
#include "progression/GameSession.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/game/Solution.h"

namespace {

void Glance(BenchParty& party)
{
    // Enough for the scenery to be batched.
    for (int frame = 0; frame < 2; ++frame) {
        party.DrawFrame();
        party.RunFrames(3);
    }
    for (TestPhone& phone : party.phones)
        phone.TakeIds();
}

void PlayThrough(BenchParty& party, const std::string& level)
{
    party.StartLevel(level);
    party.RunUntilPlaying();
    Solution::Play(party, {});
    while (!BenchParty::hasResult()) {
        party.RunFor(30s);
        Glance(party);
    }
    party.RunFor(10s);
    Glance(party);
}

void HundredLevels(benchmark::State& state)
{
    const std::vector<std::string> levels = ShippedLevels();
    BenchParty party;
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t played = 1; played <= 100; ++played) {
            PlayThrough(party, levels[played % levels.size()]);
            if (played % levels.size() == 4) {
                GameSession::instance->GoToMenu();
                party.RunThroughSceneChange();
                Glance(party);
            }
            // These are the same place in the round of levels, and by the first all content has been read.
            if (played == 16 || played == 52 || played == 100) {
                state.counters[fmt::format("heapMB@{}", played)] = HeapMegabytes();
                state.counters[fmt::format("residentMB@{}", played)] = ResidentMegabytes();
            }
        }
    }
    state.counters["peakMB"] = PeakResidentMegabytes();
    state.counters["librariesMB"] = ResidentMegabytes() - PrivateMegabytes();
}

}  // namespace

BENCHMARK(HundredLevels)->Iterations(1)->Unit(benchmark::kSecond);
