// From nothing to the join card in 2 s, and a level loaded in 0.5 s.

#include "engine/audio/SoundSystem.h"
#include "engine/data/ContentRoots.h"
#include "engine/render/Graphics.h"
#include "foundation/effects/SceneFader.h"
#include "phonelink/JoinCard.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/SocketPhone.h"
#include "support/Yardstick.h"

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// What the host does, at the host's pace, on a first run.
void StartToJoinCard(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        // Asked for its help, the host ends as soon as its libraries are loaded.
        if (std::system(fmt::format("'{}' --help >/dev/null", (BuildFolder() / "zuplets").string()).c_str()) != 0)
            return state.SkipWithError("the host has not been built");
        TestWorld world;
        const auto parsing = Content::ParseAhead();
        Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen);
        Engine::Get<SoundSystem>().OpenLoopback();
        ListenOnLoopback();
        world.Load("boot");

        auto last = Clock::now();
        const auto runUntil = [&](const std::function<bool()>& condition) {
            while (!condition()) {
                std::this_thread::sleep_until(last + Duration(TestWorld::kFrame));
                const auto now = Clock::now();
                world.RunFrame(Duration(now - std::exchange(last, now)).count());
                Engine::Get<Graphics>().DrawNow();
            }
            return Duration(Clock::now() - start).count();
        };
        state.counters["drawnAtSecond"] = runUntil([] { return bool(Scenes::Find<phonelink::JoinCard>()); });
        state.counters["fadedInAtSecond"] = runUntil([] { return !SceneFader::instance->isChangingScene(); });
    }
    // Measured after the start, which it would otherwise have warmed, to tell how fast the machine ran meanwhile.
    state.counters["screenMs"] = ScreenMilliseconds();
}

/// The first level of a sitting, so that nothing of it has been built or drawn yet. Its load is whatever the frames of
/// the scene change take beyond an ordinary frame of the level. The host parses its content on other threads at its
/// start, long before anybody picks a level, and so the files have been parsed here too.
void TimeLoad(benchmark::State& state, const std::string& level)
{
    BenchParty party;
    Content::ParseAhead().reset();
    party.DrawFrame();
    // Each frame by the wall clock, and by the main thread's, which leaves out what other programs took.
    std::vector<double> change, changeCpu, after, afterCpu;
    const auto draw = [&](std::vector<double>& frames, std::vector<double>& processor) {
        processor.push_back(
            ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID, [&] { frames.push_back(party.DrawFrame()); }));
    };
    for ([[maybe_unused]] auto _ : state) {
        party.AskForLevel(level);
        do
            draw(change, changeCpu);
        while (SceneFader::instance->isChangingScene());
    }
    for (int frame = 0; frame < 9; ++frame)
        draw(after, afterCpu);

    const auto beyondOrdinary = [](const std::vector<double>& frames, const std::vector<double>& ordinary) {
        const double median = Quantile(ordinary, 0.5);
        double load = 0;
        for (const double frame : frames)
            load += std::max(frame - median, 0.0);
        return load;
    };
    state.counters["loadMs"] = beyondOrdinary(change, after);
    state.counters["loadCpuMs"] = beyondOrdinary(changeCpu, afterCpu);
    state.counters["fadesMs"] = static_cast<double>(change.size()) * BenchParty::kDrawnFrame * 1000;
}

void LoadLevel(benchmark::State& state, const std::string& level)
{
    const double screenBefore = ScreenMilliseconds();
    TimeLoad(state, level);
    // The main thread's processor time for the load as a count of the yardstick's screens, taken before and after it.
    const double screen = (screenBefore + ScreenMilliseconds()) / 2;
    state.counters["screenMs"] = screen;
    state.counters["loadScreens"] = state.counters["loadCpuMs"] / screen;
}

}  // namespace

BENCHMARK(StartToJoinCard)->Iterations(1)->Unit(benchmark::kMillisecond);
const bool kIsRegistered = ForEachLevel("LoadLevel", LoadLevel);
