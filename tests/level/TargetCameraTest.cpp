/*
 * Checks the cameras that follow a target instead of a rail. A helper writes a small level with
 * one straight walk, a camera config of the test's choice and a trigger volume at x = 4. Each test
 * waits until the first walker is well past the volume, then compares the camera or the config
 * with values worked out from the trigger's settings.
 */
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "level/camera/RailCamera.h"
#include "level/camera/target/RotatingTargetCameraConfig.h"
#include "level/camera/target/TargetCameraConfig.h"
#include "support/game/TestParty.h"

namespace {

/// A straight walk to the exit, filmed by `config`, with `volume` a few steps along and `extra` in the world.
void StartWalk(TestParty& party, std::string_view config, std::string_view volume, std::string_view extra = "")
{
    // Doubled braces come out as single ones; the plain pairs take the config, the volume and the
    // extra objects in that order. The level's own camera plan and rail are removed, so the given
    // config is the only one left to film the walk.
    party.WriteContent("walk.yaml", fmt::format(R"(
use: level/level
ZupletsLevel: {{_spawnTime: 8}}
remove: [CameraRig/CameraPlan, CameraRig/RailCameraConfig]
children:
  - {{name: Filming, {}, children: [{{name: Pivot, children: [{{name: Seat}}]}}]}}
set:
  World:
    children:
      - {{use: traps/tube_start, name: Start}}
      - {{use: traps/tube_exit, name: Exit, at: [14, 0, 0]}}
      - Walkway: {{points: [Start, Exit]}}
      - {{name: Volume, at: [4, 0.5, 0], layer: Volume, BoxCollider: {{trigger: true}}, {}}}
      {})",
                                                config, volume, extra));
    party.StartLevel("walk");
}

TEST(TargetCamera, TakesOverFromTheRailAndIsRetargetedByAVolume)
{
    TestParty party(Players{2});
    StartWalk(party, "TargetCameraConfig: {target: Exit, rotationLerpSpeed: 5, springValue: 12}",
              "TargetCameraTrigger: {distance: 10, angle: -1, azimuth: -1.5, heightOffset: 1}");
    // The object keeps its name although the RailCamera component is gone from the scene. It now
    // marks the place the camera is to take.
    const SceneObject& mark = party.Object("RailCamera");
    party.RunFor(1s);
    EXPECT_FALSE(Scenes::Find<RailCamera>(Search::All));
    EXPECT_TRUE(IsNear(mark.position(), {})) << "it waits for play to begin";

    const ZupletPS4& zuplet = party.FirstWalker();
    ASSERT_TRUE(party.RunUntil([&] { return zuplet.position().x > 8; }));
    // The trigger's angle of -1 does not become the pitch, which stays at 30, whereas its azimuth
    // of -1.5 is used as given. The mark then sits 10 back along this view and 1 higher, for the
    // height offset.
    const Vec3 view = Quat::Euler(30, -1.5f, 0) * Vec3::Forward();
    EXPECT_TRUE(IsNear(mark.position(), zuplet.position() - view * 10 + Vec3::Up(), 0.1f));
    EXPECT_TRUE(IsNear(Camera::main()->object().forward(), view, 0.01f));
    // The camera follows the mark with some delay, so it is held to a looser limit than the mark
    // itself.
    EXPECT_LT(Distance(Camera::main()->position(), mark.position()), 2);
    // The rest of the level still calls on the rail camera.
    EXPECT_TRUE(party.RunUntilResult());
}

TEST(TargetCamera, AVolumeAimedAtAnObjectTakesThatObjectsOwnFraming)
{
    TestParty party(Players{2});
    StartWalk(party, "TargetCameraConfig: {target: Exit}",
              "TargetCameraTrigger: {cameraTarget: Transform, target: Landmark, distance: 10}",
              "- {name: Landmark, at: [10, 0, 3], TargetCameraTarget: {distance: 6, angle: 50, azimuth: -80}}");
    const TargetCameraConfig& config = party.Get<TargetCameraConfig>();
    const ZupletPS4& zuplet = party.FirstWalker();
    ASSERT_TRUE(party.RunUntil([&] { return zuplet.position().x > 6; }));
    EXPECT_EQ(config.target, &party.Object("Landmark"));
    // The trigger asks for a distance of 10, but the landmark carries its own framing, and its 6
    // has to win.
    EXPECT_EQ(config.distance, 6);
    EXPECT_EQ(config.angle, 50);
    EXPECT_EQ(config.azimuth, -80);
}

TEST(TargetCamera, TheRotatingOneOrbitsTheNewestZupletAndFallsBackWhenOneDies)
{
    TestParty party(Players{2});
    StartWalk(party, "RotatingTargetCameraConfig: {fallbackTarget: Exit}",
              "RotatingTargetCameraTrigger: {distance: 9}");
    const RotatingTargetCameraConfig& config = party.Get<RotatingTargetCameraConfig>();
    ZupletPS4& zuplet = party.FirstWalker();
    ASSERT_TRUE(party.RunUntil([&] { return zuplet.position().x > 6; }));
    // The pitch of -30 puts the seat above the zuplet: 9 times the sine of 30 degrees makes it 4.5
    // higher.
    const Vec3 seat = Quat::Euler(-30, 90 + 30, 0) * Vec3::Forward() * 9;
    EXPECT_TRUE(IsNear(party.Object("RailCamera").position(), zuplet.position() + seat, 0.2f));
    const SceneObject& camera = Camera::main()->object();
    EXPECT_TRUE(IsNear(camera.forward(), (zuplet.position() - camera.position()).normalized(), 0.05f));

    zuplet.currentState().die({.explode = true});
    // The target goes back to the fallback first, and moves on once the next zuplet is walking.
    ASSERT_TRUE(party.RunUntil([&] { return config.target == &party.Object("Exit"); }, 3s));
    const ZupletPS4& next = party.FirstWalker();
    EXPECT_EQ(config.target, &next.object());
}

}  // namespace
