/*
 * Replaces the velocity of a creature that changes direction in mid-air, so that it flies to one
 * of two landing points. Entering the volume subscribes to the creature's direction changes;
 * leaving it, or being returned by Prune, goes through RemoveCharacter, which ends the
 * subscription. The handler picks the point closest in angle to the current heading.
 */
#include "traps/rotators/RescueJump.h"

#include "creatures/Character.h"
#include "creatures/paths/PathFinder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

void RescueJump::Describe(Fields<RescueJump>& fields)
{
    fields.Add("landingPoints", &RescueJump::landingPoints);
}

void RescueJump::OnFrame()
{
    for (const Ref<Character>& character : characters.Prune())
        RemoveCharacter(character);
}

void RescueJump::OnTriggerEnter(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other); characters.Add(character))
        character->onChangeDirection.Subscribe(this, &RescueJump::OnChangeDirection);
}

void RescueJump::RemoveCharacter(Ref<Character> character)
{
    characters.Remove(character);
    if (character)
        character->onChangeDirection.UnsubscribeAll(this);
}

void RescueJump::OnChangeDirection(Character& character)
{
    if (character.IsTouchingGround() || !CharacterList::IsPresent(character))
        return;
    if (landingPoints.size() < 2 || !landingPoints[0] || !landingPoints[1]) {
        Log::Warning("[RescueJump] {} needs two landing points", name());
        return;
    }

    Vec3 toBest = landingPoints[0]->position() - character.position();
    Vec3 toOther = landingPoints[1]->position() - character.position();
    const Vec2 heading = character.pathFinder()->currDir().xz();
    if (Angle(toOther.xz(), heading) < Angle(toBest.xz(), heading))
        std::swap(toBest, toOther);

    // Measured along the level line from the other point to the chosen one: 3 units left at a
    // speed of 2 take 1.5 s.
    const float remaining = Dot(toBest, (toBest - toOther).WithY(0).normalized());
    const float time = remaining / character.pathFinder()->traslationSpeed();
    // Solves d = v*t + g*t*t/2 for v; with gravity at -10 and 1.5 s, the gravity term adds 7.5
    // upwards. A zero speed or a point already passed gives no usable time, and the velocity stays
    // as it was.
    if (std::isfinite(time) && time >= Time::kPhysicsStep)
        character.rigidBody()->SetVelocity(toBest / time - Physics::kGravity * (time / 2));
}
