/*
 * Lets the phone step a walkway round through a TrapBodyRotator and keeps the way points at its
 * ends aimed. Every frame, Aim swings each way point about the hub towards the landing point best
 * in line with its end, within the configured angles. The velocity method gives the speed that the
 * turning body has at a creature's position.
 */
#include "traps/rotators/TrapGyroHorizontal.h"

#include "creatures/Character.h"
#include "creatures/paths/WayPoint.h"
#include "engine/physics/RigidBody.h"
#include "traps/rotators/TrapBodyRotator.h"

namespace {

constexpr float kRightAngle = 90;

}  // namespace

void TrapGyroHorizontal::Describe(Fields<TrapGyroHorizontal>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("body", &TrapGyroHorizontal::body);
    fields.Add("_frontWayPoint", &TrapGyroHorizontal::_frontWayPoint);
    fields.Add("_backWayPoint", &TrapGyroHorizontal::_backWayPoint);
    fields.Add("possibleLandingPoints", &TrapGyroHorizontal::possibleLandingPoints);
    fields.Add("maxWayPointRotation", &TrapGyroHorizontal::maxWayPointRotation);
    fields.Add("maxSeekWayPointRotation", &TrapGyroHorizontal::maxSeekWayPointRotation);
    fields.Add("trapBodyRotator", &TrapGyroHorizontal::trapBodyRotator);
}

void TrapGyroHorizontal::OnBegin()
{
    if (std::erase(possibleLandingPoints, nullptr) > 0)
        Log::Warning("{}: one of its landing points is missing", object().path());
}

void TrapGyroHorizontal::OnFrame()
{
    Aim(*_frontWayPoint, body->object().forward());
    Aim(*_backWayPoint, -body->object().forward());
}

Vec3 TrapGyroHorizontal::velocity(Character& character)
{
    return Cross(body->angularVelocity(), character.position() - body->position());
}

void TrapGyroHorizontal::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data)
{
    if (!trapBodyRotator->rotating())
        LaunchInputEffect(data.direction > 0 ? 0 : 1, false);
    trapBodyRotator->Rotate(data.direction);
}

void TrapGyroHorizontal::Aim(WayPoint& wayPoint, Vec3 outwards) const
{
    const Vec3 hub = body->position();
    Vec3 toLanding = outwards;
    // Starting at a right angle leaves out points beside or behind this end; if it is still 90
    // afterwards, none was found and the way stays straight.
    float angle = kRightAngle;
    for (const Ref<SceneObject>& landing : possibleLandingPoints) {
        const Vec3 way = landing->position() - hub;
        if (Angle(way, outwards) < angle) {
            toLanding = way;
            angle = Angle(way, outwards);
        }
    }

    const bool isInSight = angle < kRightAngle && angle <= maxSeekWayPointRotation;
    const float turn = isInSight ? std::min(maxWayPointRotation, angle) : 0;
    const Vec3 right = body->object().right();
    // A sideways offset of tan(turn) on a unit vector bends it by turn: with a limit of 15
    // degrees, a point 20 off gives 0.268.
    const Vec3 direction = outwards + right * (std::tan(turn * kDegToRad) * Sign(Dot(right, toLanding)));
    // Normalizing keeps the old distance; otherwise the way point would creep outwards every frame
    // that it is bent.
    wayPoint.object().SetPosition(hub + direction.normalized() * Distance(wayPoint.position(), hub));
}
