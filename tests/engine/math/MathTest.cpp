/*
 * Fixes the conventions and numbers of the math code: turning directions, the order of rotations,
 * rounding, random ranges, a hash and curves. Zero and opposite directions must give a usable
 * result too.
 */
#include "support/TestWorld.h"

namespace {

TEST(Rotations, AreLeftHandedAndAppliedRollPitchYaw)
{
    EXPECT_TRUE(IsNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(IsNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), -Vec3::Up()));
    // Roll turns right to up, pitch turns up to forward, and yaw turns forward to right. Any other
    // order ends elsewhere.
    EXPECT_TRUE(IsNear(Quat::Euler(90, 90, 90) * Vec3::Right(), Vec3::Right()));
    EXPECT_TRUE(IsNear(Quat::LookRotation({1, -1, 0}).euler(), {45, 90, 0}));
    EXPECT_TRUE(IsNear(Quat::Euler(-30, 200, -10).euler(), {330, 200, 350}));
    // Looking straight down, yaw and roll share an axis, so the angles come back less exactly.
    EXPECT_TRUE(IsNear(Quat::Euler(90, 40, 0).euler(), {90, 40, 0}, 0.05f));
    EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, 1e-4);
}

TEST(Rotations, BearDegenerateDirections)
{
    EXPECT_EQ(Vec3().normalized(), Vec3());
    EXPECT_EQ(Angle(Vec3(), Vec3::Up()), 0);
    EXPECT_EQ(Quat::LookRotation({}), Quat());
    EXPECT_TRUE(IsNear(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up()));
    EXPECT_TRUE(IsNear(Quat::FromTo(Vec3::Up(), -Vec3::Up()) * Vec3::Up(), -Vec3::Up()));
}

TEST(Numbers, KeepTheValuesThatSavesAndScoresRelyOn)
{
    EXPECT_EQ(NameHash("walk"), -1919845803);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);

    RandomStream stream;
    std::set<int> drawn;
    // The upper bound is left out, so 2 is never drawn.
    for (int i = 0; i < 200; ++i)
        drawn.insert(stream.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST(Curves, FollowTheirTangentsAndClamp)
{
    const auto curve = DataNode::Parse("[[0, 0], [2, 4], [3, 1, 0], [4, 2, 0]]").As<Curve>();
    // At 0.5 the curve is a line of slope 2. At 3.25 it is a quarter of the way between flat
    // tangents: 1 + 3/16 - 2/64 = 1.15625. The outer samples take the end values.
    const std::pair<float, float> samples[] = {{-1, 0}, {0.5f, 1}, {3.25f, 1.15625f}, {9, 2}};
    for (const auto& [time, value] : samples)
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

}  // namespace
