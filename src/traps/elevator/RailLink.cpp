/*
 * Answers questions about one stop of an elevator's rail: whether it is an end, which way its
 * neighbours lie and where a creature can land. TrapElevator uses the directions to tell how far
 * it may go, and switches the jump blocks on arrivals and as riders come and go.
 */
#include "traps/elevator/RailLink.h"

#include "creatures/Character.h"
#include "creatures/paths/PathFinder.h"
#include "engine/render/ParticleEmitter.h"
#include "traps/volumes/JumpBlock.h"

namespace {

constexpr float kMaxLandingAngle = 15;

}  // namespace

void RailLink::Describe(Fields<RailLink>& fields)
{
    fields.Add("_backRailLink", &RailLink::_backRailLink);
    fields.Add("_frontRailLink", &RailLink::_frontRailLink);
    fields.Add("elevatorParticles", &RailLink::elevatorParticles);
    fields.Add("jumpBlocks", &RailLink::jumpBlocks);
    fields.Add("landingWayPoints", &RailLink::landingWayPoints);
}

bool RailLink::IsOneWay() const
{
    // True for exactly one neighbour; a stop with two or none gives false.
    return static_cast<bool>(_backRailLink) != static_cast<bool>(_frontRailLink);
}

Ref<WayPoint> RailLink::GetBestWayPoint(const Character& character) const
{
    Ref<WayPoint> best;
    float bestAngle = kMaxLandingAngle;
    for (const Ref<WayPoint>& wayPoint : landingWayPoints) {
        if (!wayPoint || !wayPoint->object().activeInHierarchy())
            continue;
        const float angle =
            Angle((wayPoint->position() - character.position()).xz(), character.pathFinder()->currDir().xz());
        // Waypoints at 12 and 5 degrees give the second, one at 20 gives none, and on a tie the
        // later one wins.
        if (angle <= bestAngle) {
            best = wayPoint;
            bestAngle = angle;
        }
    }
    return best;
}

Vec3 RailLink::FrontDir() const
{
    // Points away from the neighbour: with this stop at x = 2 and the front one at x = 5, the
    // result is -3 along x.
    return _frontRailLink ? position() - _frontRailLink->position() : Vec3();
}

Vec3 RailLink::BackDir() const
{
    return _backRailLink ? position() - _backRailLink->position() : Vec3();
}

void RailLink::EnableJumpBlocks(bool enable)
{
    for (const Ref<JumpBlock>& block : jumpBlocks)
        block->SetEnabled(enable);
}

void RailLink::ShowParticles(bool show)
{
    if (!elevatorParticles)
        return;
    if (show)
        elevatorParticles->Play();
    else
        elevatorParticles->Stop();
}
