// From nothing to the join card in 2 s, and a level loaded in 0.5 s.

#include "engine/audio/SoundSystem.h"
#include "engine/data/ContentRoots.h"
#include "engine/render/Graphics.h"
#include "foundation/effects/SceneFader.h"
#include "phonelink/JoinCard.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/SocketPhone.h"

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
}

/// The first level of a sitting, so that nothing of it has been read yet. Its load is whatever the frames of the scene
/// change take beyond an ordinary frame of the level.
void LoadLevel(benchmark::State& state, const std::string& level)
{
    BenchParty party;
    party.DrawFrame();
    std::vector<double> change;
    for ([[maybe_unused]] auto _ : state) {
        party.AskForLevel(level);
        do
            change.push_back(party.DrawFrame());
        while (SceneFader::instance->isChangingScene());
    }
    std::vector<double> after(9);
    std::ranges::generate(after, [&] { return party.DrawFrame(); });

    const double ordinary = Quantile(after, 0.5);
    double load = 0;
    for (const double frame : change)
        load += std::max(frame - ordinary, 0.0);
    state.counters["loadMs"] = load;
    state.counters["fadesMs"] = static_cast<double>(change.size()) * BenchParty::kDrawnFrame * 1000;
}

}  // namespace

BENCHMARK(StartToJoinCard)->Iterations(1)->Unit(benchmark::kMillisecond);
const bool kIsRegistered = ForEachLevel("LoadLevel", LoadLevel);
