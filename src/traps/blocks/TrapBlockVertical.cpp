/*
 * Slows creatures that touch the top of a vertical block, halts them when the block arrives, and
 * crushes those it comes down on. Contact events keep the list of riders, and closed, the arrival
 * hook of TrapBlock, passes the halt on to them. Crushing keeps no list: it is decided at the
 * moment of contact from the motion of the block.
 */
#include "traps/blocks/TrapBlockVertical.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Jumping.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr float kShadeOutTime = 1;

}  // namespace

void FloorCubeTrap::Describe(Fields<FloorCubeTrap>& fields)
{
    fields.Add("speedMultiplier", &FloorCubeTrap::speedMultiplier);
}

void FloorCubeTrap::OnFrame()
{
    for (const Ref<Character>& character : characters.Prune())
        if (character)
            character->pathFinder()->_speedMultiplier = 1;
}

void FloorCubeTrap::OnContactEnter(const Contact& contact)
{
    const auto character = CharacterList::CharacterOf(contact.other);
    // Add has to return false for a null character, since the body uses it unchecked.
    if (characters.Add(character)) {
        character->pathFinder()->_speedMultiplier = speedMultiplier;
        Log::Info("{}: Vertical Cube Trap Collision Enter!", character->name());
    }
}

void FloorCubeTrap::OnContactExit(const Contact& contact)
{
    const auto character = CharacterList::CharacterOf(contact.other);
    if (!character)
        return;
    characters.Remove(character);
    PathFinder& walker = *character->pathFinder();
    walker._speedMultiplier = 1;
    // A jumper keeps its velocity. Anyone else leaves with the horizontal share of its walking
    // speed, because y is dropped after scaling: direction (0.6, 0.8, 0) at speed 5 gives (3, 0,
    // 0).
    if (!character->states->IsInState<Jumping>()) {
        RigidBody& body = *character->rigidBody();
        body.SetVelocity((body.velocity().normalized() * walker._traslationSpeed).WithY(0));
        Log::Info("{}: Vertical Cube Trap Collision Exit!", character->name());
    }
}

void FloorCubeTrap::ForceRejoin()
{
    for (const Ref<Character>& character : characters.present()) {
        character->pathFinder()->StopWalking();
        character->rigidBody()->SetVelocity(character->rigidBody()->velocity().WithY(0));
    }
}

void KillCubeTrap::Describe(Fields<KillCubeTrap>& fields)
{
    fields.Add("cubeTrap", &KillCubeTrap::cubeTrap);
    fields.Add("body", &KillCubeTrap::body);
}

void KillCubeTrap::OnContactEnter(const Contact& contact)
{
    const auto character = CharacterList::CharacterOf(contact.other);
    // The dot product tells whether the character lies ahead of the motion: at velocity (0, -2,
    // 0), one a unit below gives 2 and is crushed, one a unit above gives -2.
    if (character && cubeTrap->isTravelling() && body->velocity().y < 0 &&
        Dot(body->velocity(), character->position() - position()) > 0) {
        character->OnCrushed(kShadeOutTime);
    }
}

void TrapBlockVertical::Describe(Fields<TrapBlockVertical>& fields)
{
    fields.Inherit<TrapBlock>();
    fields.Add("floorCubeTrap", &TrapBlockVertical::floorCubeTrap);
}

void TrapBlockVertical::closed(SceneObject& toAnchor)
{
    TrapBlock::closed(toAnchor);
    floorCubeTrap->ForceRejoin();
}
