/*
 * Steps a shaft of pistons with the phone and makes creatures beside it hop onto its middle line.
 * TrapPiston hands each turn to its TrapBodyRotator. Separately, a PistonCollider passes whoever
 * enters it to PistonJump, which works out a launch velocity from gravity, the jump height and the
 * line from pointA to pointB.
 */
#include "traps/rotators/TrapPiston.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/paths/PathFinder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "traps/CharacterList.h"
#include "traps/rotators/TrapBodyRotator.h"

namespace {

constexpr float kEffectDepth = 0.5f;
/// Just enough for the creature to go on facing the way it walked.
constexpr float kOnwardSpeed = 0.05f;

}  // namespace

void TrapPiston::Describe(Fields<TrapPiston>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("body", &TrapPiston::body);
    fields.Add("maxAngularSpeed", &TrapPiston::maxAngularSpeed);
    fields.Add("trapBodyRotator", &TrapPiston::trapBodyRotator);
    fields.Add("pistonsParent", &TrapPiston::pistonsParent);
}

void TrapPiston::OnCreate()
{
    Trap::OnCreate();
    body->SetMaxAngularSpeed(maxAngularSpeed);
    body->SetCenterOfMass({});

    const auto tiles = pistonsParent->children();
    // The calls to front and back need at least one tile; with exactly one, both points lie under
    // it.
    if (tiles.empty()) {
        Log::Warning("[TrapPiston] {} has no tiles", name());
        return;
    }
    for (TrapInputFx& launcher : _inputFxLaunchers)
        launcher._transToLaunch = {AddEffectPointUnder(*tiles.front()), AddEffectPointUnder(*tiles.back())};
}

Ref<SceneObject> TrapPiston::AddEffectPointUnder(const SceneObject& tile)
{
    const Ref<SceneObject> point = SceneObject::Create("InputFX", object());
    point->SetPose(tile.position() - tile.up() * kEffectDepth, Quat::Euler(0, tile.eulerAngles().y, 0));
    return point;
}

void TrapPiston::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data)
{
    // Comes first because a turn begun by Rotate would silence it.
    LaunchInputEffect();
    trapBodyRotator->Rotate(data.direction);
}

void TrapPiston::LaunchInputEffect()
{
    if (!trapBodyRotator->rotating())
        LaunchInputEffect(trapBodyRotator->lastDirection() > 0 ? 0 : 1, false);
}

void PistonJump::Describe(Fields<PistonJump>& fields)
{
    fields.Add("jumpHeight", &PistonJump::jumpHeight);
    fields.Add("pointA", &PistonJump::pointA);
    fields.Add("pointB", &PistonJump::pointB);
}

void PistonJump::HandleJump(const Collider& collider) const
{
    const auto character = CharacterList::CharacterOf(collider);
    if (!character)
        return;
    // The shortest way to the endless line through both points; the part along the shaft is
    // projected out, so the creature keeps its place there.
    const Vec3 toLine =
        ProjectOnPlane(pointA->position() - character->position(), pointB->position() - pointA->position());
    const float gravity = -Physics::kGravity.y;
    const float rise = std::sqrt(2 * gravity * jumpHeight);
    // From too far below, the hop never gets back up to the line.
    const float arrival = std::sqrt(std::max(rise * rise - 2 * gravity * toLine.y, 0.0f));
    const float time = std::max((rise + arrival) / gravity, Time::kPhysicsStep);
    character->currentState().jump(toLine.WithY(0) / time + character->pathFinder()->currDir() * kOnwardSpeed +
                                   Vec3::Up() * rise);
}

void PistonCollider::Describe(Fields<PistonCollider>& fields)
{
    fields.Add("pistonJump", &PistonCollider::pistonJump);
    fields.Add("pistonParent", &PistonCollider::pistonParent);
}

void PistonCollider::OnBegin()
{
    // One unit of z scale for each child, counted once at the start.
    object().SetLocalScale(object().localScale().WithZ(static_cast<float>(pistonParent->childCount())));
}
