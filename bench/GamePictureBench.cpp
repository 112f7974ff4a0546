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
#include "support/game/Solution.h"

namespace {

constexpr int kOption = 76, kPause = 88;

/// Runs a frame and waits for its picture; gives the processor time of all threads, in milliseconds.
double ProcessorTimeOfFrame(TestWorld& world)
{
    return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID, [&] {
        world.RunFrame();
        Engine::Get<Graphics>().DrawNow();
    });
}

/// The processor time of one lit and textured screen at 1280 by 720, drawn by the same renderer with the same threads
/// in the same run: a wall that fills the picture, less the same frame without it, where a speck keeps the camera's
/// passes running. The scenes' costs are given as a count of these, which holds from one machine to the next where
/// milliseconds do not.
double ScreenMilliseconds()
{
    static const double measured = [] {
        TestWorld world("fixtures/full_screen");
        Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen);
        SceneObject& wall = world.Object("Wall");
        const auto medianFrame = [&](bool isShown) {
            wall.SetActive(isShown);
            for (int frame = 0; frame < 5; ++frame)
                ProcessorTimeOfFrame(world);
            std::vector<double> frames(15);
            std::ranges::generate(frames, [&] { return ProcessorTimeOfFrame(world); });
            return Quantile(frames, 0.5);
        };
        return medianFrame(true) - medianFrame(false);
    }();
    return measured;
}

/// Times a short run of frames here and there, since drawing every frame of every scene would take half an hour.
class Tour : public BenchParty {
public:
    /// `screen` is measured before, since it needs an engine of its own.
    Tour(benchmark::State& state, double screen) : state(state), screen(screen) {}

    ~Tour() override
    {
        state.counters["fps"] = 1000 / Mean(stops);
        state.counters["slowestFps"] = 1000 / Quantile(stops, 1);
        state.counters["cpuMs"] = Mean(processor);
        state.counters["screens"] = Mean(processor) / screen;
        state.counters["slowestScreens"] = Quantile(processor, 1) / screen;
        state.counters["screenMs"] = screen;
        // On the main thread, outside the driver.
        state.counters["allocations"] = Quantile(allocations, 0.5);
        state.counters["pageFaults"] = Quantile(pageFaults, 0.5);
        state.counters["drawCalls"] = most.drawCalls;
        state.counters["triangles"] = most.triangles;
    }

    /// Runs on for that long without drawing, and takes the median frame there.
    void StopAfter(Duration duration)
    {
        RunFor(duration);
        // Whatever has appeared meanwhile is uploaded and batched in the first frames.
        constexpr int kSettlingFrames = 4, kTimedFrames = 7;
        for (int frame = 0; frame < kSettlingFrames; ++frame)
            DrawFrame();
        std::vector<double> frames(kTimedFrames);
        const long faultsBefore = PageFaults();
        processor.push_back(ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID,
                                                  [&] {
                                                      std::ranges::generate(frames, [this] {
                                                          double spent = 0;
                                                          allocations.push_back(static_cast<double>(
                                                              AllocationsDuring([&] { spent = DrawFrame(); })));
                                                          return spent;
                                                      });
                                                  }) /
                            kTimedFrames);
        pageFaults.push_back(static_cast<double>(PageFaults() - faultsBefore) / kTimedFrames);
        stops.push_back(Quantile(frames, 0.5));

        const FrameStats stats = Engine::Get<Graphics>().stats();
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
        if (const char* name = std::getenv("ZUPLETS_BENCH_SHOTS"))
            Screenshot().Save(fmt::format("{}_{}_{}", name, Scenes::active().name(), stops.size()));
    }

    void Choose(int option) { phone(0).Send(kOption, {{"option", option}, {"clicked", true}}); }

private:
    benchmark::State& state;
    double screen;
    std::vector<double> stops;
    std::vector<double> allocations;
    std::vector<double> pageFaults;
    std::vector<double> processor;
    FrameStats most;
};

void Level(benchmark::State& state, const std::string& level)
{
    for ([[maybe_unused]] auto _ : state) {
        Tour tour(state, ScreenMilliseconds());
        tour.StartLevel(level);
        tour.StopAfter(2s);
        tour.RunUntilPlaying();
        Solution::Play(tour, {});
        while (!Tour::hasResult())
            tour.StopAfter(12s);
        tour.StopAfter(6s);
    }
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

void Elsewhere(benchmark::State& state, void (*open)(Tour&), int stops, Duration interval)
{
    for ([[maybe_unused]] auto _ : state) {
        Tour tour(state, ScreenMilliseconds());
        open(tour);
        for (int stop = 0; stop < stops; ++stop)
            tour.StopAfter(interval);
    }
}

void Once(benchmark::internal::Benchmark* run)
{
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}

const bool kIsRegistered = ForEachLevel("Level", Level);

}  // namespace

BENCHMARK_CAPTURE(Elsewhere, loading, Loading, 1, 0s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, firstRun, FirstRun, 3, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, fullHub, FullHub, 3, 4s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, album, Album, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, worlds, Worlds, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, selection, Selection, 2, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, paused, Paused, 1, 2s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, rewards, Rewards, 4, 1s)->Apply(Once);
BENCHMARK_CAPTURE(Elsewhere, credits, Credits, 3, 3s)->Apply(Once);
