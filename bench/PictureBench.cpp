/*
 * Draws whole frames of a scene with a moving ball and reports the frame rate, draw calls and
 * triangles. One body serves the three captures, which differ in edge smoothing and in whether the
 * camera's passes are on.
 */
#include "engine/render/Graphics.h"
#include "engine/render/PostProcess.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

/// Whole frames of the diorama at 1280 by 720. The filtered ones must hold 30 a second in software on 8 cores.
void DrawDiorama(benchmark::State& state, EdgeSmoothing smoothing, bool hasPasses)
{
    TestWorld world("fixtures/diorama");
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.OpenWindow(WindowMode::Offscreen, smoothing);
    for (const auto& pass : Scenes::FindAll<CameraPass>())
        pass->SetEnabled(hasPasses);

    SceneObject& ball = world.Object("Ball");
    const auto runFrame = [&] {
        const auto time = static_cast<float>(Time::now());
        // The ball swings between -1 and 1 and bounces between 0.3 and 1.3, so the picture changes
        // from frame to frame.
        ball.SetLocalPosition({std::sin(time * 3), 0.3f + std::abs(std::cos(time * 3)), 0});
        world.RunFrame();
        graphics.DrawNow();
    };
    // Shaders compile and scenery is batched in the first frames.
    for (int frame = 0; frame < 10; ++frame)
        runFrame();
    for ([[maybe_unused]] auto iteration : state)
        runFrame();

    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = graphics.stats().drawCalls;
    state.counters["triangles"] = graphics.stats().triangles;
}

void InRealTime(benchmark::internal::Benchmark* run)
{
    // Processor time is counted over all threads, while the rate goes by the wall clock: 120
    // frames in 4 seconds give an fps of 30.
    run->UseRealTime()->MeasureProcessCPUTime()->Iterations(120)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(DrawDiorama, filtered, EdgeSmoothing::Filter, false)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawDiorama, filteredWithTapeAndGlitch, EdgeSmoothing::Filter, true)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawDiorama, multisampled, EdgeSmoothing::Multisample, false)->Apply(InRealTime);
