// A hundred levels in one sitting, with a window: 300 MB at most, and no growth. Off screen, only the frames that are
// looked at are drawn; in a real window every frame is drawn and shown, as in play.

#include "engine/audio/SoundSystem.h"
#include "foundation/effects/SceneFader.h"
#include "progression/GameSession.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/game/Solution.h"

namespace {

/// Plays on for `duration`, mixing each frame's sound as a device would meanwhile. Mixed only in the frames that are
/// drawn, the sounds of half a minute of play would all still be playing at once, and the sound library keeps room
/// for as many voices as ever played together until the end of the run: some 8 MB more than a party needs.
void PlayOn(BenchParty& party, Duration duration)
{
    for (int frame = 0, frames = TestWorld::FramesIn(duration); frame < frames; ++frame) {
        party.RunFrame();
        Engine::Get<SoundSystem>().ReadLoopback(TestWorld::kFrame);
    }
}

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
        PlayOn(party, 30s);
        Glance(party);
    }
    PlayOn(party, 10s);
    Glance(party);
}

/// The start of a level: the scene change, the rehearsal and the first frames, where the highest point comes. The
/// camera's tour of the level and its countdown are left out, since they take longer than the rest together.
void PlayTheStart(BenchParty& party, const std::string& level)
{
    party.StartLevel(level);
    PlayOn(party, 3s);
    Glance(party);
}

bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return true;
    state.SkipWithError("a real window needs a display, such as Xvfb's");
    return false;
}

/// A hundred levels in the order of the shipped round, with the menu after every twelve.
void PlayAHundred(benchmark::State& state, BenchParty& party, void (*play)(BenchParty&, const std::string&))
{
    const std::vector<std::string> levels = ShippedLevels();
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t played = 1; played <= 100; ++played) {
            play(party, levels[played % levels.size()]);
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

void HundredLevels(benchmark::State& state)
{
    BenchParty party;
    PlayAHundred(state, party, PlayThrough);
}

/// The same round in a real window, which is as slow as play: whole play-throughs would take hours, so each level is
/// played only to a little past its start.
void HundredStartsInAWindow(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    BenchParty party(WindowMode::FullScreen);
    PlayAHundred(state, party, PlayTheStart);
}

/// The highest point comes in a level's rehearsal and first frames, so a few seconds of each of the first levels after
/// the menu reach it. Run one mode at a time, since the highest point is the process's.
void TheFirstLevels(benchmark::State& state, WindowMode window)
{
    if (window != WindowMode::Offscreen && !HasDisplay(state))
        return;
    BenchParty party(window);
    const std::vector<std::string> levels = ShippedLevels();
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t played = 0; played < 4; ++played) {
            party.StartLevel(levels[played]);
            party.RunUntilPlaying();
            Solution::Play(party, {});
            PlayOn(party, 10s);
            Glance(party);
            state.counters[fmt::format("heapMB@{}", played + 1)] = HeapMegabytes();
            state.counters[fmt::format("residentMB@{}", played + 1)] = ResidentMegabytes();
        }
    }
    state.counters["peakMB"] = PeakResidentMegabytes();
}

}  // namespace

BENCHMARK_CAPTURE(TheFirstLevels, offscreen, WindowMode::Offscreen)->Iterations(1)->Unit(benchmark::kSecond);
// Under Xvfb (`xvfb-run -s '-screen 0 1280x720x24'`) or on a desktop of that size.
BENCHMARK_CAPTURE(TheFirstLevels, fullscreen, WindowMode::FullScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HundredLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HundredStartsInAWindow)->Iterations(1)->Unit(benchmark::kSecond);
