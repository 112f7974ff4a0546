/*
 * Places the registered creatures on the waypoint network each frame, then measures for those that
 * walk how far the nearest other one is ahead and behind. Results go into a CharacterMap that the
 * creature's detector shares, so they reach it without a call. Placing is finished for a whole
 * list before measuring starts, because measuring reads the places of the others. Ways between
 * waypoints are kept in a table and stamped with a number that rises when the network's links have
 * changed, which makes older ways be searched again.
 */
#include "creatures/paths/PathMapper.h"

#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/paths/PathManager.h"
#include "creatures/sensors/CharacterDetector.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/substates/PlayingSubstate.h"
#include "traps/rotators/JumpBlockGyroPlattform.h"
#include "traps/volumes/JumpBlock.h"

namespace {

using Way = std::vector<Ref<WayPoint>>;

/// Further from the network than this, in the air for instance, a creature is in nobody's way.
constexpr float kTrafficReach = 1;

// Ignores height. From (0, 5, 0) to (3, 0, 4) it gives 7, and it is at least the straight planar
// distance, here 5.
float PlanarManhattan(Vec3 a, Vec3 b)
{
    return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

const Way& GetShortestWay(const Way& way1, const Way& way2)
{
    // Compares the number of waypoints, not the length, and an empty way means that there is none.
    // Sizes 3 and 5 give the first, equal sizes the second, and 0 and 5 the second.
    return way2.empty() || (!way1.empty() && way1.size() < way2.size()) ? way1 : way2;
}

float CalculateWayDistance(const Way& way)
{
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i)
        length += Distance(way[i - 1]->position().xz(), way[i]->position().xz());
    return length;
}

template <class Block>
void AddBoxCenters(std::vector<Vec3>& centers)
{
    for (const Ref<Block>& block : Scenes::FindAll<Block>())
        if (const auto box = block->template GetComponent<BoxCollider>())
            centers.push_back(box->position() + box->center());
}

}  // namespace

void CharacterMap::ClearDistances()
{
    distFront = distBack = kNobody;
    obstacleFront = obstacleBack = nullptr;
}

void CharacterMap::Record(bool isAhead, float distance, Ref<SceneObject> obstacle)
{
    float& nearest = isAhead ? distFront : distBack;
    // The first of equals stays, so a creature as near as the dead end behind, which is recorded
    // last, remains the obstacle.
    if (distance < nearest) {
        nearest = distance;
        (isAhead ? obstacleFront : obstacleBack) = obstacle;
    }
}

void PathMapper::OnCreate()
{
    pathManager = Scenes::Find<PathManager>();
    SubscribeToLevel();
    // Covers the zuplets that are already there; later ones are announced. One that comes both
    // ways gets a single map. Viruses are not looked up here and arrive by their event alone.
    for (const Ref<ZupletPS4>& zuplet : Scenes::FindAll<ZupletPS4>())
        RegisterZuplet(*zuplet);
    CollectJumpBlockWayPoints();
}

void PathMapper::SubscribeToLevel()
{
    if (const auto playing = LevelCommon::playingSubstate()) {
        playing->onZupletSpawnedEvent.Subscribe(this, &PathMapper::RegisterZuplet);
        playing->onZupletDeadEvent.Subscribe(this, &PathMapper::UnregisterZuplet);
        playing->onZupletRescuedEvent.Subscribe(this, [this](int, ZupletPS4& zuplet) { UnregisterZuplet(zuplet); });
        playing->onVirusDeadEvent.Subscribe(this, &PathMapper::UnregisterVirus);
    }
    if (const auto viruses = Scenes::Find<VirusInGameManager>(Search::All))
        viruses->onVirusSpawnedEvent.Subscribe(this, &PathMapper::RegisterVirus);
}

void PathMapper::CollectJumpBlockWayPoints()
{
    std::vector<Vec3> centers;
    AddBoxCenters<JumpBlock>(centers);
    AddBoxCenters<JumpBlockGyroPlattform>(centers);
    for (const Ref<WayPoint>& wayPoint : Scenes::FindAll<WayPoint>()) {
        for (const Vec3 center : centers) {
            const Vec3 offset = wayPoint->position() - center;
            // Near means inside an upright cylinder: an offset of (0.3, 0.9, 0.3) is about 0.42 in
            // the plane and counts. Tested once, at creation.
            if (offset.xz().length() < 0.5f && std::abs(offset.y) < 1)
                nearJumpBlockWPs.push_back(wayPoint);
        }
    }
}

void PathMapper::RegisterZuplet(ZupletPS4& zupletPS4)
{
    CreateNewCharacterMap(zupletMaps, zupletPS4);
}

void PathMapper::UnregisterZuplet(ZupletPS4& zupletPS4)
{
    RemoveMap(zupletMaps, zupletPS4);
}

void PathMapper::RegisterVirus(VirusPS4& virusPS4)
{
    CreateNewCharacterMap(virusMaps, virusPS4);
}

void PathMapper::UnregisterVirus(VirusPS4& virusPS4)
{
    RemoveMap(virusMaps, virusPS4);
}

PathMapper::Maps::const_iterator PathMapper::FindMap(const Maps& maps, const SceneObject& creature)
{
    return std::find_if(maps.begin(), maps.end(), [&](const auto& map) { return map->trans == &creature; });
}

std::shared_ptr<CharacterMap> PathMapper::GetMap(const SceneObject& creature) const
{
    const Maps& maps = creature.GetComponentInParents<VirusPS4>() ? virusMaps : zupletMaps;
    const auto found = FindMap(maps, creature);
    return found == maps.end() ? nullptr : *found;
}

void PathMapper::CreateNewCharacterMap(Maps& maps, Character& character)
{
    // With two entries a creature would stand in its own way.
    if (FindMap(maps, character.object()) != maps.end())
        return;
    const auto map = std::make_shared<CharacterMap>();
    map->trans = character.object();
    map->pathFinder = character._pathFinder;
    map->states = character.states;
    character._characterDetector->characterMap = map;
    maps.push_back(map);
}

void PathMapper::RemoveMap(Maps& maps, const Character& character)
{
    // The detector still holds the map after it leaves the list, and nothing updates it from then
    // on. Clearing the distances before the erase keeps the last obstacle from staying there.
    const auto found = FindMap(maps, character.object());
    if (found == maps.end()) {
        Log::Warning("Trying to remove an unexisting characterMap.");
        return;
    }
    (*found)->ClearDistances();
    maps.erase(found);
}

void PathMapper::OnFrame()
{
    // Makes the links be compared at most once a frame, for both lists together.
    areLinksChecked = false;
    UpdateMaps(zupletMaps);
    UpdateMaps(virusMaps);
}

bool PathMapper::HaveLinksChanged()
{
    if (!pathManager)
        return false;
    links.clear();
    bool isWhole = true;
    for (const Ref<WayPoint>& wayPoint : pathManager->allWayPoints()) {
        const WayPoint* own = wayPoint.get();
        links.push_back(reinterpret_cast<std::uintptr_t>(own));
        if (!own)
            continue;
        // The count marks where one waypoint's links end and the next waypoint begins: A linked to
        // B, and B to nothing, gives A, 1, B, B, 0.
        links.push_back(own->_linkedWayPoints.size());
        for (const Ref<WayPoint>& link : own->_linkedWayPoints) {
            const WayPoint* to = link.get();
            links.push_back(reinterpret_cast<std::uintptr_t>(to));
            // A waypoint that came later is not watched here, so the ways through it are searched every frame.
            isWhole = isWhole && (!to || to->isInNetwork);
        }
    }
    const bool haveChanged = !isWhole || links != linksBefore;
    std::swap(links, linksBefore);
    return haveChanged;
}

void PathMapper::UpdateMaps(Maps& maps)
{
    std::erase_if(maps, [](const auto& map) { return !map->trans; });
    for (const auto& map : maps) {
        const Vec3 place = map->trans->position();
        const auto nearest =
            pathManager->GetNearestWaySegmentAndPoint(place, WayPoint::WalkableBy::All, map->nearSegment);
        map->nearSegment = nearest.index;
        // A creature under way counts on the segment it walks, even if another is nearer. The
        // nearest point still comes from the search.
        const WaySegment way{map->pathFinder->_srcWayPoint, map->pathFinder->_targetWayPoint};
        map->segment = way ? way : nearest.segment;
        map->nearestPoint = nearest.point;
        // The segment has to be tested too: when the search finds nothing, the nearest point is
        // the creature's own place and the distance is 0.
        map->isInTraffic = map->segment && Distance(place, map->nearestPoint) <= kTrafficReach;
    }
    for (const auto& map : maps)
        UpdateZupletMapDistances(maps, *map);
}

void PathMapper::UpdateZupletMapDistances(const Maps& maps, CharacterMap& characterMap)
{
    characterMap.ClearDistances();
    // Creatures that do not walk keep cleared distances, but still stand in the way of others.
    if (!characterMap.states->IsInState<Walking>() || !characterMap.pathFinder->_targetWayPoint)
        return;

    const Vec3 direction =
        characterMap.pathFinder->_targetWayPoint->position() - characterMap.pathFinder->_srcWayPoint->position();
    for (const auto& other : maps)
        if (other.get() != &characterMap && other->isInTraffic)
            ComputeWayToZuplet(characterMap, *other, direction);

    const Ref<WayPoint> source = characterMap.pathFinder->_srcWayPoint;
    if (IsClosedEnd(source)) {
        const Vec3 offset = Abs(source->position() - characterMap.nearestPoint);
        characterMap.Record(false, offset.x + offset.y + offset.z, source->object());
    }
}

bool PathMapper::IsClosedEnd(Ref<WayPoint> wayPoint) const
{
    // A single link makes an end, unless a jump block is near. Without a platform above it in the
    // hierarchy it counts as closed.
    if (wayPoint->_linkedWayPoints.size() != 1 ||
        std::find(nearJumpBlockWPs.begin(), nearJumpBlockWPs.end(), wayPoint) != nearJumpBlockWPs.end())
        return false;
    const auto platform = wayPoint->GetComponentInParents<Platform>();
    return !platform || platform->_type != PlatformType::Void;
}

void PathMapper::ComputeWayToZuplet(CharacterMap& from, const CharacterMap& to, Vec3 direction)
{
    WayPoint& target = *from.pathFinder->_targetWayPoint;
    if (from.segment.EquivalentTo(to.segment)) {
        // At the very same point the product is 0, so the other counts as behind, at distance 0.
        const bool isAhead = Dot(to.nearestPoint - from.nearestPoint, direction) > 0;
        from.Record(isAhead, PlanarManhattan(from.nearestPoint, to.nearestPoint), to.trans);
        return;
    }

    // No way is shorter than the straight line, which spares most searches in a crowd.
    if (Distance(from.nearestPoint.xz(), to.nearestPoint.xz()) >= std::max(from.distFront, from.distBack))
        return;
    // Whoever comes to the same waypoint along a one-way link has to give way, not this walker.
    if (to.pathFinder->_targetWayPoint == &target && !target.LinksTo(to.pathFinder->_srcWayPoint))
        return;
    // The walker has to reach its target first, so ways start there and go to both ends of the
    // other's segment. The second lookup may add to the table while way1 is in use, which works
    // because an unordered_map leaves references to its elements valid.
    const Way& way1 = WayBetween(target, *to.segment.wp1);
    const Way& way2 = WayBetween(target, *to.segment.wp2);
    const Way& way = GetShortestWay(way1, way2);
    if (way.empty())
        return;

    // A way of one waypoint means that the target itself ends the other's segment. Otherwise the
    // first leg decides: walking along (2, 0, 0), a leg of (0, 0, 3) gives 0 and counts as ahead,
    // one of (-1, 0, 0) gives -2 and counts as behind.
    const bool isAhead = way.size() < 2 || Dot(direction, way[1]->position() - way[0]->position()) >= 0;
    // To the network, on to the target, along the way and from its last waypoint to the other: 0.2
    // + 3 + 4 + 1 makes 8.2.
    const float distance = PlanarManhattan(from.trans->position(), from.nearestPoint) +
                           PlanarManhattan(from.nearestPoint, target.position()) + CalculateWayDistance(way) +
                           PlanarManhattan(way.back()->position(), to.nearestPoint);
    from.Record(isAhead, distance, to.trans);
}

const Way& PathMapper::WayBetween(WayPoint& from, WayPoint& to)
{
    // Only in a frame that needs a way, and before its first search, so that every way of the frame is found in the
    // links compared.
    if (!std::exchange(areLinksChecked, true) && HaveLinksChanged())
        ++linksNumber;
    // A new entry carries -1, which matches no links number, and so is searched at once. Empty
    // ways are kept as well, which saves repeating a search that found nothing. The key has a
    // direction, since links may run one way.
    FoundWay& found = foundWays[{&from, &to}];
    // The links of a waypoint that the network did not list are not watched, so a way from one is searched each time.
    if (found.links != linksNumber || !from.isInNetwork) {
        pathManager->GetWay(from, to, found.way);
        found.links = linksNumber;
    }
    return found.way;
}

std::size_t PathMapper::WayEndsHash::operator()(const std::pair<const WayPoint*, const WayPoint*>& ends) const
{
    const std::hash<const WayPoint*> hash;
    // The factor makes the order count: hashes 2 and 3 give 65, 3 and 2 give 95, where a plain sum
    // would put both directions together.
    return hash(ends.first) * 31 + hash(ends.second);
}
