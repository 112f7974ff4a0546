// Whole frames at 1280 by 720 in every scene. Each must hold 30 a second in software on 8 cores, and so cost no more
// than eight lit and textured screens.

#include "engine/render/Graphics.h"
#include "foundation/effects/SceneFader.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "support/Allocations.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/Screenshot.h"
#include "support/Yardstick.h"
#include "support/game/Solution.h"

namespace {

constexpr int kOption = 76, kPause = 88;

/// Both yardsticks, in milliseconds of processor time for a screen.
struct Yardsticks {
    double lit = 0, plain = 0;

    static Yardsticks Measure() { return {ScreenMilliseconds(), PlainScreenMilliseconds()}; }
};

/// What a tour finds at its stops, reported once its engine is gone and the yardstick has been drawn again.
struct Costs {
    std::vector<double> stops;
    std::vector<double> allocations;
    std::vector<double> pageFaults;
    std::vector<double> processor;
    std::vector<double> mainThread;
    FrameStats most;

    void Report(benchmark::State& state, Yardsticks before, Yardsticks after) const
    {
        const double screenBefore = before.lit, screenAfter = after.lit;
        const double screen = (screenBefore + screenAfter) / 2;
        const double plainScreen = (before.plain + after.plain) / 2;
        state.counters["fps"] = 1000 / Mean(stops);
        state.counters["slowestFps"] = 1000 / Quantile(stops, 1);
        state.counters["cpuMs"] = Mean(processor);
        // What the drawing threads cannot share: where it comes near a frame's time, the main thread bounds it.
        state.counters["mainCpuMs"] = Mean(mainThread);
        state.counters["screens"] = Mean(processor) / screen;
        state.counters["slowestScreens"] = Quantile(processor, 1) / screen;
        state.counters["screenMs"] = screen;
        // How far the yardstick moved while the scene was measured, as a share of it.
        state.counters["screenDrift"] = std::abs(screenAfter - screenBefore) / screen;
        // The same in the plainly lit screens that the drawing was first measured in, of which eight were the aim.
        state.counters["plainScreens"] = Mean(processor) / plainScreen;
        state.counters["plainScreenMs"] = plainScreen;
        // On the main thread, outside the driver.
        state.counters["allocations"] = Quantile(allocations, 0.5);
        state.counters["allocationsP90"] = Quantile(allocations, 0.9);
        state.counters["pageFaults"] = Quantile(pageFaults, 0.5);
        state.counters["drawCalls"] = most.drawCalls;
        state.counters["triangles"] = most.triangles;
    }
};

/// Times a short run of frames here and there, since drawing every frame of every scene would take half an hour.
class Tour : public BenchParty {
public:
    /// `label` names the pictures that it saves, if asked to.
    Tour(Costs& costs, std::string label) : costs(costs), label(std::move(label)) {}

    /// Runs on for that long without drawing, and takes the median frame there.
    void StopAfter(Duration duration)
    {
        RunFor(duration);
        // Whatever has appeared meanwhile is uploaded and batched in the first frames.
        constexpr int kSettlingFrames = 4, kTimedFrames = 7;
        for (int frame = 0; frame < kSettlingFrames; ++frame)
            DrawFrame();
        std::vector<double> frames(kTimedFrames);
        double mainThread = 0;
        const long faultsBefore = PageFaults();
        costs.processor.push_back(
            ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID,
                                  [&] {
                                      std::ranges::generate(frames, [this, &mainThread] {
                                          double spent = 0;
                                          mainThread += ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID, [&] {
                                              const std::size_t made = AllocationsDuring([&] { spent = DrawFrame(); });
                                              costs.allocations.push_back(static_cast<double>(made));
                                              if (made > 0 && IsWritingAllocationStacks())
                                                  MarkAllocationStacks(fmt::format("{} {} stop {} allocations {}",
                                                                                   label, Scenes::active().name(),
                                                                                   costs.stops.size(), made));
                                          });
                                          return spent;
                                      });
                                  }) /
            kTimedFrames);
        costs.mainThread.push_back(mainThread / kTimedFrames);
        costs.pageFaults.push_back(static_cast<double>(PageFaults() - faultsBefore) / kTimedFrames);
        costs.stops.push_back(Quantile(frames, 0.5));

        const FrameStats stats = Engine::Get<Graphics>().stats();
        costs.most.drawCalls = std::max(costs.most.drawCalls, stats.drawCalls);
        costs.most.triangles = std::max(costs.most.triangles, stats.triangles);
        // Named after the benchmark as well as the scene, since several benchmarks visit the same scene.
        if (const char* name = std::getenv("ZUPLETS_BENCH_SHOTS"))
            Screenshot().Save(fmt::format("{}_{}_{}_{}", name, label, Scenes::active().name(), costs.stops.size()));
    }

    void Choose(int option) { phone(0).Send(kOption, {{"option", option}, {"clicked", true}}); }

private:
    Costs& costs;
    std::string label;
};

/// Measures the yardstick before and after `visit` takes a tour, each with an engine of its own.
template <class Visit>
void Measure(benchmark::State& state, const std::string& label, const Visit& visit)
{
    for ([[maybe_unused]] auto _ : state) {
        Costs costs;
        const Yardsticks before = Yardsticks::Measure();
        {
            Tour tour(costs, label);
            visit(tour);
        }
        costs.Report(state, before, Yardsticks::Measure());
    }
}

void Level(benchmark::State& state, const std::string& level)
{
    Measure(state, "level", [&](Tour& tour) {
        tour.StartLevel(level);
        tour.StopAfter(2s);
        tour.RunUntilPlaying();
        Solution::Play(tour, {});
        while (!Tour::hasResult())
            tour.StopAfter(12s);
        tour.StopAfter(6s);
    });
}

void OpenMenu(Tour& tour, bool isFirstRun = false)
{
    SaveHandler::instance->saveData().userStats.firstTimePlaying = isFirstRun;
    GameSession::instance->GoToMenu();
    tour.RunThroughSceneChange();
}

void Hatch()
{
    GameSession::instance->SetGeneratedZuplet(
        GameProgression::instance->RewardNewZuplet(ZupletShape::Square, ZupletFamilySubType::Move));
}

void Loading(Tour& tour)
{
    tour.AskForLevel(kHeaviestLevel);
    if (!tour.RunUntil([&] { return tour.Object("Loading").activeInHierarchy(); }))
        throw std::runtime_error("the loading screen never showed");
    Engine::Get<Graphics>().DrawNow();
}

void FirstRun(Tour& tour)
{
    OpenMenu(tour, true);
}

void FullHub(Tour& tour)
{
    for (int born = 0; born < 60; ++born)
        Hatch();
    OpenMenu(tour);
}

void Album(Tour& tour)
{
    OpenMenu(tour);
    tour.Choose(1);
}

void Worlds(Tour& tour)
{
    OpenMenu(tour);
    tour.Choose(0);
}

void Selection(Tour& tour)
{
    Worlds(tour);
    tour.RunFor(1s);
    tour.Choose(0);
}

void Paused(Tour& tour)
{
    tour.StartLevel(kHeaviestLevel);
    tour.RunUntilPlaying();
    tour.RunFor(20s);
    tour.phone(0).Send(kPause);
}

void Rewards(Tour& tour)
{
    GameSession::instance->world = GameProgression::instance->_allWorlds.front();
    Hatch();
    SceneFader::instance->FadeToScene("Rewards");
    tour.RunThroughSceneChange();
}

void Credits(Tour& tour)
{
    GameSession::instance->GoToCredits();
    tour.RunThroughSceneChange();
}

void Elsewhere(benchmark::State& state, const char* label, void (*open)(Tour&), int stops, Duration interval)
{
    Measure(state, label, [&](Tour& tour) {
        open(tour);
        for (int stop = 0; stop < stops; ++stop)
            tour.StopAfter(interval);
    });
}

void Once(benchmark::internal::Benchmark* run)
{
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}

const bool kIsRegistered = ForEachLevel("Level", Level);

}  // namespace

BENCHMARK_CAPTURE(Elsewhere, loading, "loading", Loading, 1, 0s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, firstRun, "firstRun", FirstRun, 3, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, fullHub, "fullHub", FullHub, 3, 4s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, album, "album", Album, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, worlds, "worlds", Worlds, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, selection, "selection", Selection, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, paused, "paused", Paused, 1, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, rewards, "rewards", Rewards, 4, 1s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, credits, "credits", Credits, 3, 3s)->Apply(Once);
