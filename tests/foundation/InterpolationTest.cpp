/*
 * Moves, turns, scales and zooms objects over time and compares them with positions worked out by
 * hand. Interpolators are told a goal and advanced by running the world, or by passing a time step
 * directly; trackers and splines derive their pose from other objects. Many inputs are edge cases:
 * a zero duration, a zero direction, missing path points and points that coincide.
 */
#include "engine/render/Camera.h"
#include "foundation/interpolation/FovInterpolator.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "foundation/interpolation/ScaleInterpolator.h"
#include "foundation/interpolation/SplineInterpolator.h"
#include "foundation/interpolation/SplinePath.h"
#include "support/TestWorld.h"

TEST(Interpolator, KeepsAMoveAskedBeforeItsFirstFrameAndLetsAHandlerChainTheNext)
{
    TestWorld world;
    world.Add("[{at: [0, 10, 0], children: [{name: Mover, PositionInterpolator: {_interpolationTime: 1}}]}]");
    auto& mover = world.Get<PositionInterpolator>();
    int finished = 0;
    mover.onInterpolationFinishedEvent.Subscribe([&] {
        // Only the first finish starts another move; without this condition each end would start a
        // new one for ever.
        if (++finished == 1)
            mover.InterpolateTo({0, 0, 8});
    });
    mover.InterpolateTo({4, 0, 0}, true);
    world.RunFor(0.5s);
    // The goal is local to the parent at height 10, so it lies at (4, 10, 0) and half the way is
    // (2, 10, 0).
    EXPECT_TRUE(IsNear(mover.position(), {2, 10, 0}, 0.1f));

    mover.Pause(true);
    world.RunFor(3s);
    EXPECT_EQ(finished, 0);
    mover.Pause(false);
    world.RunFor(3s);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(IsNear(mover.position(), {0, 0, 8}));
}

TEST(Interpolator, TurnsScalesAndZoomsWithoutOvershootOrNaN)
{
    TestWorld world;
    const auto thing = world.Add(R"(
- Camera: {fieldOfView: 40}
  FovInterpolator: {_interpolationTime: 1, _curve: [[0, 0], [0.5, 2], [1, 1]]}
  ScaleInterpolator: {_interpolationTime: 0}
  RotationInterpolator: {}
)");
    world.Get<FovInterpolator>().InterpolateTo(60);
    world.Get<ScaleInterpolator>().InterpolateToTargetScale({2, 2, 2});
    world.RunFor(0.5s);
    // At half time the curve stands at 2, which would give 40 + 2 * 20 = 80. The result must stop
    // at the goal of 60.
    EXPECT_EQ(world.Get<Camera>().fieldOfView, 60);
    EXPECT_EQ(thing->localScale(), (Vec3{2, 2, 2}));

    auto& turner = world.Get<RotationInterpolator>();
    // A zero vector has no direction, so no turn may begin.
    turner.InterpolateToDir({});
    EXPECT_FALSE(turner.interpolating());
    // The first direction is exactly opposite to the start, where the axis of the turn is
    // ambiguous. Multiplying by 3 shows that directions need not have unit length.
    for (const Vec3 direction : {Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0.6f, 0, -0.8f}}) {
        turner.InterpolateToDir(direction * 3);
        turner.UpdateDelta(1);
        EXPECT_TRUE(IsNear(thing->forward(), direction));
    }
}

TEST(Tracker, FollowsOnlyTheChosenAxes)
{
    TestWorld world;
    const auto follower = world.Add(R"(
- at: [0, 7, 0]
  PositionTracker: {_trackedTrans: Leader, _trackY: false, offset: [1, 0, 0]}
  RotationTracker: {_trackedTrans: Leader, _trackX: false, eulerOffset: [0, 90, 0]}
- {name: Leader, at: [5, 1, 5], rotate: [30, 90, 0]}
)");
    world.RunFrame();
    // The leader's turn of 90 degrees makes the offset (0, 0, -1), so z is 5 - 1 = 4, while y
    // keeps its own 7.
    EXPECT_TRUE(IsNear(follower->position(), {5, 7, 4}));
    // The turn is 90 + 90 = 180 degrees; the leader's pitch of 30 is left out.
    EXPECT_TRUE(IsNear(follower->forward(), {0, 0, -1}));
}

TEST(SplinePath, IsTravelledAtAnEvenSpeedWhateverItsPoints)
{
    TestWorld world;
    world.Add(R"(
- {name: Path, SplinePath: {_pathPoints: [A, ~, B, C]}}
- {name: Rider, SplineInterpolator: {_interpolationTime: 1, backOffset: 2}}
- {name: A}
- {name: B, at: [1, 0, 0]}
- {name: C, at: [3, 0, 0]}
)");
    auto& path = world.Get<SplinePath>();
    EXPECT_EQ(path.nodes().size(), 23u);
    EXPECT_NEAR(path.length(), 3, 1e-4f);
    // The missing point is skipped, leaving segments of 1 and 2 units. Even speed puts B, at x =
    // 1, at a third of the way rather than half. Values outside 0 to 1 stop at the ends.
    for (const float t : {-1.0f, 0.0f, 0.2f, 1 / 3.0f, 0.9f, 2.0f})
        EXPECT_TRUE(IsNear(path.GetPositionAt(t), {3 * Clamp01(t), 0, 0})) << t;

    auto& rider = world.Get<SplineInterpolator>();
    rider.InterpolateOnSpline(path);
    world.RunFor(0.5s);
    EXPECT_TRUE(IsNear(rider.position(), {1.5f, 0, -2}, 0.06f));
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(rider.position(), {3, 0, -2}));

    path._loop = true;
    // The loop flag takes effect with the refresh. The path then ends where it began, so it
    // measures at least 3 out and 3 back.
    path.Refresh();
    EXPECT_TRUE(IsNear(path.GetPositionAt(1), {0, 0, 0}));
    EXPECT_GE(path.length(), 6);

    const Ref<SceneObject> b = world.Object("B");
    // One point, or several in the same place, gives a path of no length, which must still yield
    // that point.
    for (const auto& points : {std::vector{b}, std::vector{b, b, b}}) {
        path.SetPath(points);
        EXPECT_TRUE(IsNear(path.GetPositionAt(0.5f), {1, 0, 0}));
    }
}
