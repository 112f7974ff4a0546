/*
 * Casts rays, sweeps shapes and tests overlaps in small scenes written as YAML, and compares the
 * answers with distances and normals worked out by hand. Each test builds its own PhysicsTestWorld
 * and then calls the static Physics queries, which are handed no world. No test steps the world
 * before its first query, so a scene must answer as soon as it is built.
 */
#include "PhysicsTestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The shapes lie along the x axis: Zone covers 1.5 to 2.5, Ball 3.5 to 4.5 because its scale
// doubles the radius, and Wall 5.5 to 6.5.
constexpr std::string_view kRow = R"(
- {name: Zone, layer: Volume, at: [2, 0, 0], BoxCollider: {trigger: true}}
- {name: Ball, layer: Zuplet, at: [4, 0, 0], scale: 2, SphereCollider: {radius: 0.25}}
- name: Cart
  at: [6, 0, 0]
  RigidBody: {kinematic: true}
  children: [{name: Wall, layer: Obstacle, BoxCollider: {}}]
)";

std::string NameOf(const std::optional<RayHit>& hit)
{
    return hit ? hit->collider->name() : "nothing";
}

std::vector<std::string> NamesOf(std::span<Collider* const> colliders)
{
    std::vector<std::string> names;
    for (const Collider* collider : colliders)
        names.push_back(collider->name());
    return names;
}

}  // namespace

TEST(PhysicsQuery, ARayFindsTheNearestShapeThatItMayHit)
{
    PhysicsTestWorld world(kRow);
    const Vec3 right = Vec3::Right() * 3.0f;

    EXPECT_EQ(NameOf(Physics::CastRay({}, right, 10.0f)), "Ball");
    EXPECT_EQ(NameOf(Physics::CastRay({}, right, 10.0f, LayerMask::All(), Triggers::Hit)), "Zone");
    EXPECT_EQ(NameOf(Physics::CastRay({}, right, INFINITY, LayerMask::Of({"Obstacle"}))), "Wall");
    // The reach is in world units whatever the direction's length: 3.4 ends short of Ball at 3.5,
    // though three times as much would pass it.
    EXPECT_EQ(NameOf(Physics::CastRay({}, right, 3.4f)), "nothing");
    EXPECT_EQ(NameOf(Physics::CastRay({}, {}, 10.0f)), "nothing");
    // A ray passes over a shape it starts in: 3.9 lies inside Ball, so Wall is next, and 5.9 lies
    // inside Wall, the last of the row.
    EXPECT_EQ(NameOf(Physics::CastRay({3.9f, 0.0f, 0.0f}, right, 10.0f)), "Wall");
    EXPECT_EQ(NameOf(Physics::CastRay({5.9f, 0.0f, 0.0f}, right, 10.0f)), "nothing");

    const auto hit = Physics::CastRay({0.0f, 0.3f, 0.0f}, right, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.6f, 0.005f);
    EXPECT_TRUE(IsNear(hit->normal, {-0.8f, 0.6f, 0.0f}, 0.02f));
}

TEST(PhysicsQuery, SeesAPoseAsSoonAsItIsWritten)
{
    PhysicsTestWorld world(kRow);
    for (const float height : {5.0f, 9.0f}) {
        world.Object("Cart").SetPose({0.0f, height, 0.0f}, Quat::Euler(0.0f, 0.0f, 45.0f));
        const auto hit = Physics::CastRay({0.2f, 0.0f, 0.0f}, Vec3::Up(), 20.0f);
        ASSERT_EQ(NameOf(hit), "Wall");
        // Turned by 45 degrees, the box has its lowest corner sqrt(0.5) below its centre, and at x
        // = 0.2 the face is 0.2 higher: 5 - 0.707 + 0.2 = 4.493.
        EXPECT_TRUE(IsNear(hit->point, {0.2f, height - std::sqrt(0.5f) + 0.2f, 0.0f}));
        EXPECT_TRUE(IsNear(hit->normal, Vec3{1.0f, -1.0f, 0.0f}.normalized()));
    }
    world.Get<Collider>("Wall").SetEnabled(false);
    EXPECT_FALSE(Physics::CastRay({}, Vec3::Up(), 20.0f));
}

TEST(PhysicsQuery, SeesALayerAsSoonAsItIsSet)
{
    PhysicsTestWorld world(kRow);
    const LayerMask walls = LayerMask::Of({"Obstacle"});
    EXPECT_EQ(NameOf(Physics::CastRay({}, Vec3::Right(), 10.0f, walls)), "Wall");
    world.Object("Ball").SetLayer(Layers::Index("Obstacle"));
    EXPECT_EQ(NameOf(Physics::CastRay({}, Vec3::Right(), 10.0f, walls)), "Ball");
    world.Step();
    world.Object("Ball").SetLayer(Layers::Index("Zuplet"));
    EXPECT_EQ(NameOf(Physics::CastRay({}, Vec3::Right(), 10.0f, walls)), "Wall");
    EXPECT_EQ(NameOf(Physics::CastRay({}, Vec3::Right(), 10.0f, LayerMask::Of({"Zuplet"}))), "Ball");
}

TEST(PhysicsQuery, ARayFindsTheSlopeOfARamp)
{
    PhysicsTestWorld world("- {name: Ramp, scale: [2, 1, 1], ConvexCollider: {points: [[0,0,-1], [0,0,1], [1,0,-1], "
                           "[1,0,1], [1,1,-1], [1,1,1]]}}");
    const auto hit = Physics::CastRay({1.0f, 3.0f, 0.0f}, -Vec3::Up(), 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 0.01f);
    // Scaling stretches the ramp to 2 along x and 1 up, so the normal must be that of the scaled
    // slope; unscaled it would lean by 45 degrees.
    EXPECT_TRUE(IsNear(hit->normal, Vec3{-1.0f, 2.0f, 0.0f}.normalized(), 0.01f));
}

TEST(PhysicsQuery, CastsMeetWhatARayWouldMiss)
{
    PhysicsTestWorld world(kRow);
    const LayerMask walls = LayerMask::Of({"Obstacle"});
    const Vec3 start{0.0f, 0.8f, 0.0f};

    EXPECT_FALSE(Physics::CastRay(start, Vec3::Right(), 10.0f, walls));
    // The sphere's centre passes 0.3 above Wall's top edge, so it touches when 0.4 short of it, at
    // 5.5 - 0.4 = 5.1. The box meets the face flat, at 5.5 - 0.5 = 5.0.
    EXPECT_NEAR(Physics::CastSphere(start, 0.5f, Vec3::Right(), 10.0f, walls).value().distance, 5.1f, 0.01f);
    EXPECT_NEAR(Physics::CastBox(start, Vec3::One() * 0.5f, {}, Vec3::Right(), 10.0f, walls).value().distance, 5.0f,
                0.01f);
    EXPECT_FALSE(Physics::CastSphere({5.4f, 0.0f, 0.0f}, 0.5f, Vec3::Right(), 10.0f, walls));
}

TEST(PhysicsQuery, OverlapsFollowTheTurnOfTheirShape)
{
    PhysicsTestWorld world(kRow);
    const Vec3 beam{0.1f, 0.1f, 2.0f};
    const Vec3 middle{4.0f, 0.0f, 0.0f};

    EXPECT_THAT(NamesOf(Physics::OverlapBox(middle, beam, {})), ElementsAre("Ball"));
    EXPECT_THAT(
        NamesOf(Physics::OverlapBox(middle, beam, Quat::Euler(0.0f, 90.0f, 0.0f), LayerMask::All(), Triggers::Hit)),
        ElementsAre("Zone", "Ball", "Wall"));
    EXPECT_THAT(NamesOf(Physics::OverlapBox({6.0f, 1.0f, 0.0f}, Vec3::One() * 0.5f, {})), IsEmpty()) << "flush";
    // The lower cap reaches down to 0.7 - 0.3 = 0.4, just under Wall's top at 0.5.
    EXPECT_THAT(NamesOf(Physics::OverlapCapsule({4.0f, 3.0f, 0.0f}, {6.0f, 0.7f, 0.0f}, 0.3f)), ElementsAre("Wall"));
}
