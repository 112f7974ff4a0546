/*
 * Builds floors and waypoints from Walkway text and checks them with downward rays, with counts of
 * colliders and segments, and by sending a walker there and back. Wrong points are fed in as well,
 * and have to raise errors that name the line.
 */
#include "creatures/paths/PathManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "traps/Platform.h"

#include "Yard.h"

#include <gmock/gmock.h>

namespace {

// The ray runs from 0.1 above the point to 0.1 below, so only floor level with it counts; the
// collider must also be tagged and lie under a Platform.
bool HasFloorAt(Vec3 point)
{
    const auto hit = Physics::CastRay(point + Vec3::Up() * 0.1f, -Vec3::Up(), 0.2f);
    return hit && hit->collider->object().tag() == "Walkable" && hit->collider->GetComponentInParents<Platform>();
}

}  // namespace

TEST(Walkway, GivesEachStraightRunOneColliderAndLeavesGapsOpen)
{
    Yard yard("- {at: [0, 2, 0], Walkway: {points: [[0, 0, 0], [2, 0, 0], [5, 0, 0], [5, 0, 3], gap, [5, 0, 6], gap, "
              "[5, 0, 8]]}}");
    // One run along x, one along z, and the lone point between two gaps; the last point gets no
    // floor. Floors reach 0.5 past their points, hence the probes at 0.45 and 0.55. Gaps still
    // carry links, so six points give five segments.
    EXPECT_EQ(Scenes::FindAll<BoxCollider>().size(), 3u);
    for (const Vec3 point : {Vec3{-0.45f, 2, 0}, {5.45f, 2, -0.45f}, {5, 2, 3.45f}, {5, 2, 6}})
        EXPECT_TRUE(HasFloorAt(point)) << ToString(point);
    for (const Vec3 point : {Vec3{-0.55f, 2, 0}, {2, 2, 0.55f}, {5, 2, 3.55f}, {5, 2, 8}})
        EXPECT_FALSE(HasFloorAt(point)) << ToString(point);
    EXPECT_EQ(yard.Get<PathManager>().segments().size(), 5u);
}

TEST(Walkway, LeadsThroughPiecesHoweverTheyAreTurnedOrNamed)
{
    const char* const piece = R"(
name: Piece
tag: Walkable
BoxCollider: {center: [0, -0.5, 0]}
children:
  - {name: In, at: [-0.5, 0, 0], WayPoint: {_linkedWayPoints: [Out]}}
  - {name: Out, at: [0.5, 0, 0], WayPoint: {_linkedWayPoints: [In]}})";
    // Turning the piece swaps the ends In and Out; the last layout names no piece and meets it
    // only by position.
    const char* const layouts[] = {
        "[{use: piece}, {Walkway: {points: [[-4, 0, 0], Piece, [9, 0, 0]]}}]",
        "[{Walkway: {points: [[-4, 0, 0], Piece, [9, 0, 0]]}}, {use: piece, rotate: 180}]",
        ("[{use: piece}, {use: piece, name: Next, at: [1, 0, 0]},"
         " {Walkway: {points: [[-4, 0, 0], Piece, Next, [9, 0, 0]]}}]"),
        "[{use: piece}, {Walkway: {points: [[-4, 0, 0], [-1, 0, 0]]}}, {Walkway: {points: [[0.5, 0, 0], [9, 0, 0]]}}]",
    };
    for (const char* layout : layouts) {
        Yard yard(layout, 1, {{"piece.yaml", piece}});
        ZupletPS4& zuplet = yard.Walker({-2, 0, 0});
        yard.RunFor(4.3s);
        EXPECT_TRUE(IsNear(zuplet.position(), {4, 0, 0}, 0.25f)) << layout;
        zuplet.pathFinder()->BackToSrcWayPoint();
        yard.RunFor(4.3s);
        EXPECT_TRUE(IsNear(zuplet.position(), {-2, 0, 0}, 0.25f)) << layout;
    }
}

TEST(Walkway, NamesTheLineOfAMistake)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[[0, 0, 0], [2, 3, 0]]", "too steep"},
        {"[gap, [0, 0, 0]]", "between two points"},
        {"[[0, 0, 0], Rock]", "is no waypoint"},
    };
    for (const auto& [points, message] : cases) {
        TestWorld world;
        try {
            world.Add(fmt::format("- name: Rock\n- Walkway: {{points: {}}}", points));
            ADD_FAILURE() << points;
        } catch (const DataError& error) {
            // The Walkway stands on the second line of the text, hence ":2".
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(message), testing::HasSubstr(":2")));
        }
    }
}
