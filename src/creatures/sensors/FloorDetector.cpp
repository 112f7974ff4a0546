/*
 * Casts a ring of rays downwards on each physics step and draws two answers from the hits: the
 * platform type with the most votes, and whether enough rays hit to count as floor. `RayCastFloor`
 * refills `_hits`, `GetSurface` counts them into `_platformTypeAmounts`, and the step raises an
 * event only when an answer changes. The queries read those two stores and cast no rays of their
 * own. `FloorLostForce` keeps a separate timer, which advances with the calls to it.
 */
#include "creatures/sensors/FloorDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void FloorDetector::Describe(Fields<FloorDetector>& fields)
{
    fields.Add("_always_hasFloor", &FloorDetector::_always_hasFloor);
    fields.Add("_collisionMask", &FloorDetector::_collisionMask);
    fields.Add("_numRays", &FloorDetector::_numRays);
    fields.Add("_radius", &FloorDetector::_radius);
    fields.Add("_distFromFloor", &FloorDetector::_distFromFloor);
    fields.Add("_distToFloor", &FloorDetector::_distToFloor);
    fields.Add("_minRaysToHasFloor", &FloorDetector::_minRaysToHasFloor);
}

void FloorDetector::RayCastFloor()
{
    // With the default values and an upright creature, the rays start 0.3 above its position and
    // are 0.6 long, so they reach 0.3 below it.
    const Vec3 middle = position() + object().up() * _distFromFloor;
    int raysHitting = 0;
    _hits.clear();
    // Three rays point to 0, 120 and 240 degrees. Taking at least 0 lets a negative number of rays
    // match the empty list.
    if (std::ssize(_spokes) != std::max(_numRays, 0)) {
        _spokes.clear();
        for (int ray = 0; ray < _numRays; ++ray)
            _spokes.push_back(Quat::Euler(0, 360.0f * float(ray) / float(_numRays), 0) * Vec3::Forward());
    }
    for (const Vec3 spoke : _spokes) {
        const auto hit = Physics::CastRay(middle + spoke * _radius, -Vec3::Up(), _distToFloor, _collisionMask);
        _hits.push_back(hit ? Ref<SceneObject>(hit->collider->object()) : nullptr);
        raysHitting += hit ? 1 : 0;
    }
    _noRaysHittingFloor = raysHitting == 0;

    if (const PlatformType surface = GetSurface(); surface != _currPlatformType)
        OnChangePlatformType(surface);

    const bool hasFloor = _always_hasFloor || raysHitting >= _minRaysToHasFloor;
    // `OnBegin` has already set `_hasFloor`, so a creature that starts in the air is told of the
    // loss on its first step.
    if (_hasFloor && !hasFloor)
        OnFloorLost();
    else if (!_hasFloor && hasFloor)
        OnFloorRecovered();
}

PlatformType FloorDetector::GetSurface()
{
    // A miss votes for `None`, while a hit on something that is no platform casts no vote. Two
    // rays on one platform and one miss give that platform's type 2 votes against 1.
    _platformTypeAmounts.fill(0);
    // The rays mostly meet the same floor, whose platform is then looked for once.
    Ref<SceneObject> searched;
    Ref<Platform> platform;
    for (const Ref<SceneObject>& hit : _hits) {
        if (!hit) {
            ++_platformTypeAmounts[static_cast<std::size_t>(PlatformType::None)];
            continue;
        }
        if (hit != searched) {
            searched = hit;
            platform = hit->GetComponentInParents<Platform>();
        }
        if (platform)
            ++_platformTypeAmounts[static_cast<std::size_t>(platform->_type)];
    }
    // The first of equal counts wins, so a tie goes to the lower type.
    const auto winner = std::max_element(_platformTypeAmounts.begin(), _platformTypeAmounts.end());
    return *winner == 0 ? kNoVotes : static_cast<PlatformType>(winner - _platformTypeAmounts.begin());
}

void FloorDetector::OnChangePlatformType(PlatformType platformType)
{
    _currPlatformType = platformType;
    // `kNoVotes` also ends up with a null platform, as none of the rays met one.
    _currPlatform = platformType == PlatformType::None ? nullptr : FindPlatform(platformType);
    onPlatformTypeChangedEvent(platformType, _currPlatform);
}

Ref<Platform> FloorDetector::FindPlatform(PlatformType platformType) const
{
    for (const Ref<SceneObject>& hit : _hits) {
        const Ref<Platform> platform = hit ? hit->GetComponentInParents<Platform>() : nullptr;
        if (platform && platform->_type == platformType)
            return platform;
    }
    return nullptr;
}

void FloorDetector::OnFloorLost()
{
    _hasFloor = false;
    onFloorLosedEvent();
    // Cleared after the event, so listeners can still ask what the rays hit. The vote counts stay
    // as they are.
    _hits.clear();
}

void FloorDetector::OnFloorRecovered()
{
    _hasFloor = true;
    onFloorRecoveredEvent();
}

void FloorDetector::ForceLost()
{
    // Both events go out even if the floor was already lost. The next physics step casts again and
    // may report a recovery.
    OnChangePlatformType(PlatformType::None);
    OnFloorLost();
}

void FloorDetector::FloorLostForce()
{
    constexpr float kPatience = 0.1f;

    // Any call made with a floor resets the wait. With frames of 0.03 seconds the sum passes 0.1
    // on the fourth call, at 0.12, and then starts over, so the event can repeat while the floor
    // is missing.
    timeLostFloor = _hasFloor ? 0 : timeLostFloor + Time::delta();
    if (timeLostFloor <= kPatience)
        return;
    timeLostFloor = 0;
    // Equal positions suppress the event, but the wait has started over all the same.
    if (posBeginFloorLost != actualPosFloorLost)
        onFloorLosedForceEvent();
}

bool FloorDetector::FloorIsWalkable() const
{
    // Each floor that the rays hit, once, in the order of the rays, without a list of them: a creature asks whenever
    // it finds its floor again.
    bool isWalkable = true;
    // Searching only the hits before this one spots a repeat. The loop goes on after a failure so
    // that each unwalkable floor is logged, and with no hits the answer is true.
    for (auto hit = _hits.begin(); hit != _hits.end(); ++hit) {
        const Ref<SceneObject>& floor = *hit;
        if (!floor || std::find(_hits.begin(), hit, floor) != hit)
            continue;
        if (floor->tag() != "Walkable") {
            Log::Info("{} is not walkable", floor->name());
            isWalkable = false;
        }
    }
    return isWalkable;
}

std::vector<Ref<SceneObject>> FloorDetector::GetRayCastedPlatforms() const
{
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& hit : _hits)
        if (hit && std::find(objects.begin(), objects.end(), hit) == objects.end())
            objects.push_back(hit);
    return objects;
}

bool FloorDetector::IsPartiallyOnPlatformType(PlatformType platformType, bool exclusive) const
{
    for (std::size_t type = 0; type < kPlatformTypes; ++type) {
        if (_platformTypeAmounts[type] == 0)
            continue;
        // Types are visited from the lowest up. If a lower and a higher type both have votes, an
        // exclusive question is true for the lower and false for the higher.
        if (static_cast<PlatformType>(type) == platformType)
            return true;
        if (exclusive)
            return false;
    }
    return false;
}

bool FloorDetector::IsCompletelyInsidePlartformType(PlatformType platformType) const
{
    // A single missed ray votes for `None` and so rules out the other types. Hits on things that
    // are no platform are ignored, and with no votes at all the answer is true.
    for (std::size_t type = 0; type < kPlatformTypes; ++type)
        if (_platformTypeAmounts[type] > 0 && static_cast<PlatformType>(type) != platformType)
            return false;
    return true;
}
