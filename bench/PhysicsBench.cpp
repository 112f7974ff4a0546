/*
 * Times the physics of many walkers at once: their ground rays, their box tests against obstacles,
 * their steering and then the step of the world. The scene is put together as text and loaded
 * before the timed loop, so building it is not measured.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

/// Walkers pacing up and down lanes of single tiles, each with its floor rays and obstacle boxes.
void WalkersStep(benchmark::State& state)
{
    std::string scene;
    for (int lane = 0; lane < state.range(0); ++lane) {
        scene += fmt::format("- {{at: [0, 0, {}], layer: Zuplet, RigidBody: {{freeze: Rotation}}, "
                             "CapsuleCollider: {{radius: 0.3, height: 1, center: [0, 0.5, 0]}}}}\n",
                             2 * lane);
        for (int x = -20; x < 20; ++x)
            scene += fmt::format("- {{at: [{}, -0.5, {}], BoxCollider: {{}}}}\n", x, 2 * lane);
    }
    TestWorld world;
    world.Add(scene);
    const auto walkers = Scenes::FindAll<RigidBody>();
    const LayerMask obstacles = LayerMask::Of({"Obstacle"});

    for ([[maybe_unused]] auto _ : state) {
        for (const Ref<RigidBody>& walker : walkers) {
            const Vec3 feet = walker->position();
            // Each ray starts 0.3 above the feet and is 0.6 long, so it reaches 0.3 below them.
            for (const float offset : {-0.2f, 0.0f, 0.2f})
                benchmark::DoNotOptimize(Physics::CastRay(feet + Vec3{offset, 0.3f, 0}, -Vec3::Up(), 0.6f));
            for (const float offset : {-0.65f, 0.65f}) {
                benchmark::DoNotOptimize(
                    Physics::OverlapBox(feet + Vec3{offset, 0.55f, 0}, Vec3::One() * 0.35f, {}, obstacles));
            }
            // Beyond 15 the walker turns back to the middle, before the tiles run out: at x = 15.2
            // the heading is -1. In between it keeps the direction it already moves in.
            const float heading = std::abs(feet.x) > 15 ? -Sign(feet.x) : Sign(walker->velocity().x);
            walker->SetVelocity(Vec3::Right() * (1.5f * heading));
        }
        world.RunFrame(Time::kPhysicsStep);
    }
}

}  // namespace

BENCHMARK(WalkersStep)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
