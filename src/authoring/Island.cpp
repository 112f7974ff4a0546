/*
 * Builds a piece of ground from rectangles of tiles, strews props over it, and later removes the
 * props that are in the way. Expand makes the footprint, the ground mesh and the props; Link must
 * come after it, once paths and other meshes exist, and tests each prop against them. Link also
 * reads the footprints of the other islands, so those have to be expanded by then. Places of play,
 * other objects' meshes and the camera's line of sight decide what stays.
 */
#include "authoring/Island.h"

#include "authoring/CameraPlan.h"
#include "authoring/IslandStyle.h"
#include "creatures/paths/WayPoint.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "traps/Trap.h"

namespace {

/// A walkway at the island's own height stands this far proud of the turf.
constexpr float kSunk = 0.16f;
// Props are built beneath the ground object, so a search up through the parents finds this tag for
// them as well.
constexpr const char* kGroundTag = "IslandGround";

Footprint ReadRectangles(const DataNode& list)
{
    Footprint tiles;
    for (const DataNode& item : list.items()) {
        const auto corners = item.As<std::vector<int>>();
        if (corners.size() != 4 || corners[0] > corners[2] || corners[1] > corners[3])
            item.Fail("expected [least x, least z, greatest x, greatest z]");
        // Both corners are included: [0, 0, 2, 1] gives 3 by 2 tiles, and equal corners give one.
        for (int x = corners[0]; x <= corners[2]; ++x)
            for (int z = corners[1]; z <= corners[3]; ++z)
                tiles.emplace(x, z);
    }
    return tiles;
}

Bounds BoundsOf(const SceneObject& prop)
{
    // Starting from the position gives a prop without any renderer a box of no size, rather than
    // an undefined one.
    Bounds whole{prop.position(), prop.position()};
    for (const auto& renderer : prop.GetComponentsInChildren<MeshRenderer>()) {
        whole.Include(renderer->bounds().min);
        whole.Include(renderer->bounds().max);
    }
    return whole;
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    const Vec3 shared = Min(a.max, b.max) - Max(a.min, b.min);
    // Boxes that merely touch share a width of 0 and do not count as overlapping.
    return shared.x > 0 && shared.y > 0 && shared.z > 0;
}

bool IsOnAnIsland(const SceneObject& object)
{
    return object.tag() == kGroundTag || (object.parent() && IsOnAnIsland(*object.parent()));
}

/// Points along every path and on every trap.
std::vector<Vec3> PlacesOfPlay(const SceneObject& level)
{
    constexpr float kSpacing = 0.5f;
    std::vector<Vec3> places;
    for (const auto& from : level.GetComponentsInChildren<WayPoint>(Search::All)) {
        for (const Ref<WayPoint>& to : from->_linkedWayPoints) {
            const float length = Distance(from->position(), to->position());
            // A link 1.2 long gives points at 0, 0.5 and 1. The far end itself is left out, and a
            // link of no length gives none, so the division by length never meets 0.
            for (float along = 0; along < length; along += kSpacing)
                places.push_back(Lerp(from->position(), to->position(), along / length));
        }
    }
    for (const auto& trap : level.GetComponentsInChildren<Trap>(Search::All))
        for (const auto& part : trap->object().GetComponentsInChildren<MeshRenderer>())
            places.push_back(part->bounds().center());
    return places;
}

bool Hides(const Bounds& prop, Vec3 place, Vec3 towardsCamera)
{
    // The camera slides sideways, so the line of sight is a wedge.
    constexpr float kSpread = 0.3f;
    // Walks from the place towards the camera in steps of 0.25, widening the probe as it goes: 10
    // away, it is given 3 across. Once the line has risen past the prop's top, nothing further
    // along can be hidden by it.
    for (float along = 0.5f; place.y + towardsCamera.y * along < prop.max.y && along < 20; along += 0.25f)
        if (Overlap(prop, Bounds::Around(place + towardsCamera * along, {kSpread * along, 0.1f, 0.1f})))
            return true;
    return false;
}

}  // namespace

void Island::Describe(Fields<Island>& fields)
{
    fields.Add("style", &Island::style);
    fields.Add("tiles", &Island::tiles);
    fields.Add("holes", &Island::holes);
    fields.Add("cliff", &Island::cliff);
    fields.Add("density", &Island::density);
    fields.Add("seed", &Island::seed);
}

void Island::Expand()
{
    footprint = ReadRectangles(tiles);
    for (const auto& hole : ReadRectangles(holes))
        footprint.erase(hole);
    if (!style || footprint.empty())
        origin().Fail("an island needs a style and some tiles");
    if (object().name().empty())
        object().SetName("Island");

    ground = SceneObject::Create("Ground", object());
    ground->SetTag(kGroundTag);
    ground->SetLocalPosition({0, -kSunk, 0});
    ground->AddComponent<MeshRenderer>()->SetMesh(Mesh::Create(ShapeIsland(footprint, *style, cliff)));

    // The dice depend on where the island stands as well as on its seed, so islands with the same
    // seed still differ, while one that stays put gets the same scenery each time. With the first
    // tile at (2, 3) in the world, 2 * 7919 + 3 * 104729 = 330025 is added to the seed.
    const Vec3 corner =
        object().position() + Vec3(float(footprint.begin()->first), 0, float(footprint.begin()->second));
    RandomStream dice(static_cast<std::uint64_t>(RoundToInt(corner.x * 7919 + corner.z * 104729) + seed));
    // The kinds draw from one stream in turn, so a change to one kind also changes what the later
    // ones get.
    for (const DataNode& kind : style->scatter.items())
        Scatter(kind, dice);
}

void Island::Scatter(const DataNode& kind, RandomStream& dice)
{
    constexpr float kStray = 0.2f;  // from the middle of a tile
    // The chance for each tile: a density of 2 with one "every" 8 tiles gives 0.25.
    const float chance = density / kind.Require("every").As<float>();
    for (const auto& [x, z] : footprint) {
        if (dice.Value() >= chance)
            continue;
        // "every" steers the scattering and is no part of the object, so it is taken out before
        // the build.
        SceneObject& prop = Build(*ground, kind.Without("every"));
        const Vec2 stray = dice.InsideUnitCircle() * kStray;
        // The tile is added to the position that the kind itself sets, so an offset given there is
        // kept.
        prop.SetLocalPosition(prop.localPosition() + Vec3(float(x) + stray.x, 0, float(z) + stray.y));
        prop.SetLocalScale(prop.localScale() * dice.Range(0.8f, 1.2f));
        // A kind that sets its own rotation keeps it.
        if (!kind["rotate"])
            prop.SetLocalRotation(Quat::Euler(0, dice.Range(0.0f, 360.0f), 0));
    }
}

// Paths and meshes are known only now, too late to build anything, so this weeds out what `Expand` sowed.
void Island::Link()
{
    constexpr Vec3 kHeadroom{1.1f, 2, 1.1f};
    const auto plans = tree().GetComponentsInChildren<CameraPlan>(Search::All);
    // Without a plan the camera is taken to be straight overhead.
    const Vec3 towardsCamera = plans.empty() ? Vec3::Up() : -plans.front()->lineOfSight();
    const std::vector<Vec3> places = PlacesOfPlay(tree());
    // The list grows below with each prop that is kept, so of two props that overlap, the earlier
    // one stays.
    std::vector<Bounds> obstacles = FindObstacles();
    for (const Vec3 place : places)
        obstacles.push_back(Bounds::Around(place, kHeadroom));
    // Looked for once: a level has a few islands among thousands of objects, and each has dozens of props.
    const auto islands = tree().GetComponentsInChildren<Island>(Search::All);

    for (const Ref<SceneObject>& prop : ground->children()) {
        // Most scenery is round, and leaves the corners of its box empty.
        const Bounds box = BoundsOf(*prop);
        // A prop 2 wide counts as 1.2 wide, at its full height.
        const Bounds core = Bounds::Around(box.center(), {box.size().x * 0.6f, box.size().y, box.size().z * 0.6f});
        if (IsBelowAnotherIsland(prop->position(), islands) ||
            std::ranges::any_of(obstacles, [&](const Bounds& other) { return Overlap(core, other); }) ||
            std::ranges::any_of(places, [&](Vec3 place) { return Hides(core, place, towardsCamera); }))
            DestroyNow(prop);
        else
            obstacles.push_back(core);
    }
}

std::vector<Bounds> Island::FindObstacles() const
{
    std::vector<Bounds> obstacles;
    // The search starts at the parent, so that the island's neighbours count too. Anything on an
    // island's ground is passed over, or the ground would rule out the very props that stand on
    // it.
    for (const auto& renderer :
         (object().parent() ? *object().parent() : object()).GetComponentsInChildren<MeshRenderer>()) {
        if (!IsOnAnIsland(renderer->object()))
            obstacles.push_back(renderer->bounds());
    }
    return obstacles;
}

bool Island::IsBelowAnotherIsland(Vec3 point, std::span<const Ref<Island>> islands)
{
    constexpr float kClearance = 6;
    return std::ranges::any_of(islands, [&](const Ref<Island>& other) {
        const Vec3 local = other->object().InverseTransformPoint(point);
        // The upper limit spares props at the island's own ground level, which is just one kSunk
        // down. With a cliff of 3, the range runs from 0.32 to 9 below the other island. Rounding
        // finds the tile, as tiles are centred on whole numbers.
        return local.y < -2 * kSunk && local.y > -kClearance - other->cliff &&
               other->footprint.contains({RoundToInt(local.x), RoundToInt(local.z)});
    });
}
