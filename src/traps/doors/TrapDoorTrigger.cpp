/*
 * Keeps the list of creatures in a doorway and announces arrivals and departures. Trigger
 * callbacks feed the list, and a check in each frame announces those that dropped out without one.
 */
#include "traps/doors/TrapDoorTrigger.h"

#include "creatures/Character.h"

void TrapDoorTrigger::Describe(Fields<TrapDoorTrigger>& fields)
{
    fields.Add("bExcludeFlyViruses", &TrapDoorTrigger::bExcludeFlyViruses);
}

void TrapDoorTrigger::OnFrame()
{
    for (const Ref<Character>& character : characters.Prune())
        onCharacterExit(character);
}

void TrapDoorTrigger::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    if (character && !(bExcludeFlyViruses && character->canFly()) && characters.Add(character))
        onCharacterEnter(character);
}

void TrapDoorTrigger::OnTriggerExit(Collider& other)
{
    RemoveCharacter(CharacterList::CharacterOf(other));
}

void TrapDoorTrigger::RemoveCharacter(Ref<Character> character)
{
    // The list changes before the event is raised, so a door that asks isEmpty in its handler no
    // longer counts this creature.
    if (characters.Remove(character))
        onCharacterExit(character);
}
