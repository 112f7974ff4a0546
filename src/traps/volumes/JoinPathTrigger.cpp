/*
 * Puts a creature that came through the volume in the air onto a new path once it is walking.
 * Entry starts a routine that waits for the landing, and JoinPath then picks a target waypoint
 * ahead of the creature and a source waypoint leading to it. Both choices compare angles to the
 * creature's heading at that moment, not at entry.
 */
#include "traps/volumes/JoinPathTrigger.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/paths/PathManager.h"
#include "creatures/states/Walking.h"
#include "engine/scene/Scenes.h"
#include "traps/CharacterList.h"

#include <algorithm>

namespace {

constexpr float kSamePlace = 0.001f;

// Measured on the ground plane, so height does not count. A waypoint practically at `refPos` has
// no direction of its own and is treated as dead ahead.
float AngleOffHeading(const Character& character, Vec3 refPos, const WayPoint& wayPoint)
{
    const Vec3 offset = wayPoint.position() - refPos;
    return offset.length() < kSamePlace ? 0 : Angle(offset.xz(), character.object().forward().xz());
}

}  // namespace

void JoinPathTrigger::Describe(Fields<JoinPathTrigger>& fields)
{
    fields.Add("candidateWaypoints", &JoinPathTrigger::candidateWaypoints);
}

void JoinPathTrigger::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // A creature that enters on foot keeps the path it has.
    if (character && !character->IsTouchingGround())
        StartRoutine(CoJoinPath(character));
}

int JoinPathTrigger::MinorAngleWithForwardComparer(const Character& character, Vec3 refPos, const WayPoint& wp1,
                                                   const WayPoint& wp2)
{
    const float first = AngleOffHeading(character, refPos, wp1);
    const float second = AngleOffHeading(character, refPos, wp2);
    // Angles of 30 and 50 give 0 - 1 = -1, so the first waypoint is the better aligned.
    return (first > second) - (first < second);
}

// Holds a Ref because the routine outlives the trigger call. The wait also ends when the creature
// is gone, hence the second presence check before it is used.
Routine JoinPathTrigger::CoJoinPath(Ref<Character> character)
{
    // One that dies on the way down may be brought back at a start tube, far from these waypoints.
    co_await Until(
        [character] { return !CharacterList::IsPresent(character) || character->states->IsInState<Walking>(); });
    if (CharacterList::IsPresent(character))
        JoinPath(*character);
}

void JoinPathTrigger::JoinPath(Character& character) const
{
    if (candidateWaypoints.empty()) {
        Log::Warning("[JoinPathTrigger] {} has no candidate waypoints", name());
        return;
    }
    // The candidate with the smallest angle wins, and the earliest in the list wins a tie.
    const Ref<WayPoint> target =
        *std::min_element(candidateWaypoints.begin(), candidateWaypoints.end(), [&](const auto& a, const auto& b) {
            return MinorAngleWithForwardComparer(character, character.position(), *a, *b) < 0;
        });
    std::vector<Ref<WayPoint>> sources = Scenes::Find<PathManager>()->GetSourceWaypointsOf(target);
    if (sources.empty()) {
        Log::Warning("[JoinPathTrigger] No waypoint leads to {}", target->name());
        return;
    }
    // Largest angle first, seen from the target: sources at 20, 90 and 170 degrees end up as 170,
    // 90, 20. The one most directly behind the target comes first, so the stretch from it to the
    // target runs closest to the creature's heading.
    std::stable_sort(sources.begin(), sources.end(), [&](const auto& a, const auto& b) {
        return MinorAngleWithForwardComparer(character, target->position(), *a, *b) > 0;
    });

    // The creature is already walking by now, so its present walk is ended before the new path is
    // given.
    character.pathFinder()->StopWalking();
    character.pathFinder()->JoinPath({sources.front(), target}, target);

    Log::Info("[JoinPathTrigger] Character '{}' joinning path-> src: {} target: {}", character.name(),
              sources.front()->name(), target->name());
    std::string names;
    for (const Ref<WayPoint>& source : sources)
        names += " " + source->name();
    Log::Info("[JoinPathTrigger] Source candidates where:{}", names);
}
