/*
 * Gives a listed creature in free flight the horizontal speed that brings it to the landing point,
 * and leaves its vertical speed as it is. Entry and stay both try this, and success takes the
 * creature off the list, so it is steered once per visit.
 */
#include "traps/volumes/LandingBlock.h"

#include "creatures/Character.h"
#include "creatures/sensors/FloorDetector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

void LandingBlock::Describe(Fields<LandingBlock>& fields)
{
    fields.Add("landingPoint", &LandingBlock::landingPoint);
}

void LandingBlock::OnTriggerEnter(Collider& other)
{
    if (!landingPoint) {
        Log::Warning("{}: there is no landing point to steer to", object().path());
        return;
    }
    characters.Add(CharacterList::CharacterOf(other));
    OnTriggerStay(other);
}

void LandingBlock::OnTriggerStay(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other); characters.Contains(character))
        ThrowCharacter(*character);
}

void LandingBlock::OnTriggerExit(Collider& other)
{
    RemoveCharacter(CharacterList::CharacterOf(other));
}

void LandingBlock::ThrowCharacter(Character& character)
{
    if (!character._floorDetector || !character._floorDetector->_noRaysHittingFloor)
        return;
    const float gravity = Physics::kGravity.y;
    const float rise = character.rigidBody()->velocity().y;
    const Vec3 way = landingPoint->position() - character.position();
    const float arrivalSpeedSquared = rise * rise + 2 * gravity * way.y;
    // A creature still rising towards a lower point is left for a later call, when it falls.
    if (rise * way.y <= 0 || arrivalSpeedSquared < 0)
        return;
    // Takes the later crossing of that height. With gravity -10, rise 10 and a point 3.2 higher,
    // the root is 6 and the time 1.6; a point 8 away then needs speed 5.
    const float time = (-rise - std::sqrt(arrivalSpeedSquared)) / gravity;
    if (time > 0) {
        character.rigidBody()->SetVelocity((way / time).WithY(rise));
        RemoveCharacter(character);
    }
}
