/*
 * Runs particle emitters and a trail in a TestWorld with no window, and checks how many particles
 * or points are alive after a given time. Expected counts come from rate times lifetime, capped by
 * maxParticles, with simulationSpeed stretching the time that passes. Stopping and clearing a
 * parent emitter must reach the emitters on its children too.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestWorld.h"

TEST(Particles, LiveAndEndWithNoWindowAndLeaveTheGamesRandomNumbersAlone)
{
    TestWorld world;
    // A copy taken before any emitter exists. If an emitter drew from the game's stream, the two
    // would be out of step at the end.
    RandomStream untouched = Random::game();
    world.Add(R"(
- name: Fountain
  ParticleEmitter: {rate: 20, lifetime: 2, simulationSpeed: 2}
  children: [{name: Spray, ParticleEmitter: {rate: 100, lifetime: 1, maxParticles: 10}}])");
    ParticleEmitter& fountain = world.Get<ParticleEmitter>("Fountain");
    ParticleEmitter& spray = world.Get<ParticleEmitter>("Spray");
    world.RunFor(3s);
    // Three seconds at double speed are six of the emitter's own, past its lifetime of 2, so it
    // holds steady at 20 * 2.
    EXPECT_NEAR(fountain.particleCount(), 40, 1);
    EXPECT_EQ(spray.particleCount(), 10);

    fountain.Stop();
    world.RunFor(0.5s);
    // Half a second is one of its own, so the older half of the 40 has died.
    EXPECT_NEAR(fountain.particleCount(), 20, 1);
    world.RunFor(0.6s);
    EXPECT_FALSE(fountain.isAlive() || spray.isAlive());
    EXPECT_EQ(Random::game().Next(), untouched.Next());
}

TEST(Particles, StopFromAnExitHandlerAsAPartyTornDownThereDoes)
{
    const auto stopAtExit = [] {
        TestWorld world;
        world.Add("[{name: Fountain, ParticleEmitter: {rate: 20}, children: [{name: Spray, ParticleEmitter: {}}]}]");
        // Static, because std::atexit takes a plain function, whose lambda can capture nothing.
        static ParticleEmitter* fountain = nullptr;
        static ParticleEmitter* spray = nullptr;
        fountain = &world.Get<ParticleEmitter>("Fountain");
        spray = &world.Get<ParticleEmitter>("Spray");
        // Any local static first built by these calls is destroyed only after the handler
        // registered below has run.
        fountain->Stop();
        fountain->Play();
        std::atexit([] {
            fountain->Stop();
            // Ends the process at once with the verdict, so the code 2 passed to std::exit is seen
            // only if the handler never gets this far.
            std::_Exit(fountain->isEmitting() || spray->isEmitting() ? 1 : 0);
        });
        std::exit(2);
    };
    EXPECT_EXIT(stopAtExit(), testing::ExitedWithCode(0), "");
}

TEST(Particles, ClearingEmptiesAnEmitterAndItsChildrenWhichEmitOn)
{
    TestWorld world;
    world.Add(R"(
- name: Fountain
  ParticleEmitter: {rate: 20, lifetime: 2}
  children: [{name: Spray, ParticleEmitter: {rate: 20, lifetime: 2}}])");
    world.RunFor(1s);
    world.Object("Fountain").CallOperation("Clear");
    for (const char* name : {"Fountain", "Spray"}) {
        EXPECT_EQ(world.Get<ParticleEmitter>(name).particleCount(), 0) << name;
        EXPECT_TRUE(world.Get<ParticleEmitter>(name).isEmitting()) << name;
    }
    world.RunFor(0.5s);
    // Half a second at 20 a second: the child went on emitting from empty.
    EXPECT_NEAR(world.Get<ParticleEmitter>("Spray").particleCount(), 10, 1);
}

TEST(Particles, APooledBurstPlaysAtEachActivationButNotWhenItIsOnlyShownAgain)
{
    TestWorld world;
    SceneObject& puff = *world.Add("[{ParticleEmitter: {burst: 5, lifetime: 1}}]");
    ParticleEmitter& emitter = *puff.GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter.particleCount(), 0) << "whoever launches an effect places and tints it after activating it";
    world.RunFrame();
    emitter.Play();
    world.RunFrame();
    // Five from the activation and five from Play, which adds to what is alive.
    EXPECT_EQ(emitter.particleCount(), 10);

    puff.SetActive(false);
    puff.SetActive(true);
    world.RunFrame();
    // Switching the object off dropped the earlier ten, and switching it on fired one new burst.
    EXPECT_EQ(emitter.particleCount(), 5);

    emitter.SetEnabled(false);
    emitter.SetEnabled(true);
    world.RunFrame();
    // Toggling only the component drops the particles as well, but fires no burst.
    EXPECT_FALSE(emitter.isAlive());
}

TEST(Particles, NeverMoreAliveThanTheRoomTakenAtTheStartWhichIsNotMuchMore)
{
    const char* const emitters[] = {
        "{rate: 20, lifetime: 2}",
        "{rate: 100, lifetime: 1, maxParticles: 10}",
        "{burst: 5, lifetime: 1}",
        "{burst: 7, rate: 30, duration: 0.3, lifetime: [0.5, 1.2]}",
        "{burst: 4, rate: 10, duration: 0.5, loop: false, lifetime: 2}",
        "{burst: 3, loop: true, duration: 0.25, lifetime: 1}",
        "{rate: 50, lifetime: 0.7, simulationSpeed: 3, prewarm: true}",
    };
    for (const char* fields : emitters) {
        TestWorld world;
        ParticleEmitter& emitter =
            *world.Add(fmt::format("[{{ParticleEmitter: {}}}]", fields))->GetComponent<ParticleEmitter>();
        int most = 0;
        for (int frame = 0; frame < 240; ++frame) {
            world.RunFrame();
            most = std::max(most, emitter.particleCount());
        }
        // Without this, an emitter that never emitted would pass the next check.
        EXPECT_GT(most, 0) << fields;
        EXPECT_LE(most, emitter.mostAlive()) << fields;
        EXPECT_LE(emitter.mostAlive(), 2 * most + 2) << fields;
    }
}

TEST(Trail, ATimeOfZeroWipesIt)
{
    TestWorld world;
    SceneObject& comet = *world.Add("[{TrailRenderer: {time: 0.5}}]");
    TrailRenderer& trail = *comet.GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        comet.SetPosition({float(frame), 0, 0});
        world.RunFrame();
    }
    // Half a second's worth of the 60 frames, one point for each.
    EXPECT_NEAR(trail.pointCount(), 30, 1);
    trail.time = 0;
    world.RunFrame();
    EXPECT_EQ(trail.pointCount(), 0);
}
