/*
 * Independent components that slow creatures down at different moments: on entering a volume, on
 * leaving a contact, during a block's travel, or in each frame spent inside a box. They find the
 * creature from the collider and write a new velocity to its rigid body. Most of them cap the
 * length of the velocity, while the first scales it axis by axis.
 */
#include "traps/volumes/VelocityLimiters.h"

#include "creatures/Character.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "traps/blocks/TrapBlock.h"

namespace {

void CapSpeed(Ref<Character> character, float maxSpeed)
{
    if (character)
        character->rigidBody()->SetVelocity(ClampLength(character->rigidBody()->velocity(), maxSpeed));
}

}  // namespace

void VelocityLimiterTrigger::Describe(Fields<VelocityLimiterTrigger>& fields)
{
    fields.Add("x", &VelocityLimiterTrigger::x);
    fields.Add("y", &VelocityLimiterTrigger::y);
    fields.Add("z", &VelocityLimiterTrigger::z);
}

void VelocityLimiterTrigger::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // The factors multiply and set no limit, so (1, 0.5, 1) halves the vertical speed however
    // small it is. Each new entry in the air applies them again.
    if (character && !character->IsTouchingGround())
        character->rigidBody()->SetVelocity(Scale(character->rigidBody()->velocity(), {x, y, z}));
}

void VelocityLimiterOnCollisionExit::Describe(Fields<VelocityLimiterOnCollisionExit>& fields)
{
    fields.Add("maxVelocity", &VelocityLimiterOnCollisionExit::maxVelocity);
}

void VelocityLimiterOnCollisionExit::OnContactExit(const Contact& contact)
{
    CapSpeed(CharacterList::CharacterOf(contact.other), maxVelocity);
}

void BlockVerticalVelocityLimiter::Describe(Fields<BlockVerticalVelocityLimiter>& fields)
{
    fields.Add("maxVelocity", &BlockVerticalVelocityLimiter::maxVelocity);
}

void BlockVerticalVelocityLimiter::OnContactEnter(const Contact& contact)
{
    Log::Info("[BlockVerticalVelocityLimiter] Contact with {} starts", contact.other.name());
}

void BlockVerticalVelocityLimiter::OnContactExit(const Contact& contact)
{
    Log::Info("[BlockVerticalVelocityLimiter] Contact with {} ends", contact.other.name());
    // The cap covers the full velocity, sideways motion included, and acts when contact ends; the
    // start of contact is only logged.
    CapSpeed(CharacterList::CharacterOf(contact.other), maxVelocity);
}

void BlockVelocityLimiter::Describe(Fields<BlockVelocityLimiter>& fields)
{
    fields.Add("cubeTrap", &BlockVelocityLimiter::cubeTrap);
    fields.Add("maxVelocity", &BlockVelocityLimiter::maxVelocity);
}

void BlockVelocityLimiter::Limit(const Collider& other) const
{
    const auto character = CharacterList::CharacterOf(other);
    // The cap comes before the vertical part is removed, so a fast fall also costs horizontal
    // speed: (0, -8, 6) capped at 5 becomes (0, -4, 3) and then (0, 0, 3).
    if (character && cubeTrap->isTravelling())
        character->rigidBody()->SetVelocity(ClampLength(character->rigidBody()->velocity(), maxVelocity).WithY(0));
}

void BridgeVelocityLimitBox::Describe(Fields<BridgeVelocityLimitBox>& fields)
{
    fields.Add("maxSpeed", &BridgeVelocityLimitBox::maxSpeed);
}

void BridgeVelocityLimitBox::OnFrame()
{
    characterList.Prune();
    characterList.CopyPresent(walked);
    // Creatures moving level or upwards are capped, while falling ones keep their speed.
    for (const Ref<Character>& character : walked)
        if (character->rigidBody()->velocity().y >= 0)
            CapSpeed(character, maxSpeed);
}

void BridgeVelocityLimitBox::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // The speed at entry decides for the whole visit. With a maximum of 4, a creature entering at
    // 3 is held to 4 from then on, and one entering at 6 is never listed and passes through
    // uncapped.
    if (character && character->rigidBody()->velocity().length() <= maxSpeed)
        characterList.Add(character);
}

void BridgeVelocityLimitBox::OnTriggerExit(Collider& other)
{
    characterList.Remove(CharacterList::CharacterOf(other));
}
