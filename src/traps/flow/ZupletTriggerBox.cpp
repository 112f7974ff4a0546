/*
 * Keeps the list of characters inside a fan's column, and tells the fan when one enters. Leaving
 * through the trigger, being removed by a call and being pruned each frame all end in the same
 * release, which undoes what the fan set on the character. The side walls keep a like list of
 * those in contact with them.
 */
#include "traps/flow/ZupletTriggerBox.h"

#include "creatures/Character.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace {

void Release(Ref<Character> character)
{
    // A pruned character may no longer exist, so the reference can be empty.
    if (character) {
        character->rigidBody()->SetDrag(0);
        character->bInFan = false;
    }
}

}  // namespace

void ZupletTriggerBox::Describe(Fields<ZupletTriggerBox>& fields)
{
    fields.Add("bExcludeFlyViruses", &ZupletTriggerBox::bExcludeFlyViruses);
}

void ZupletTriggerBox::OnFrame()
{
    for (const Ref<Character>& character : characters.Prune())
        Release(character);
}

void ZupletTriggerBox::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // `Add` is tested last, so an excluded flyer never gets onto the list.
    if (character && !(bExcludeFlyViruses && character->canFly()) && characters.Add(character)) {
        onCharacterEnter(*character);
        character->bInFan = true;
    }
}

void ZupletTriggerBox::OnTriggerExit(Collider& other)
{
    RemoveCharacter(CharacterList::CharacterOf(other));
}

void ZupletTriggerBox::RemoveCharacter(Ref<Character> character)
{
    // Only a character that was listed is released, so the drag of others is left alone.
    if (characters.Remove(character))
        Release(character);
}

void SideBody::OnContactEnter(const Contact& contact)
{
    characters.Add(CharacterList::CharacterOf(contact.other));
}

void SideBody::OnContactExit(const Contact& contact)
{
    characters.Remove(CharacterList::CharacterOf(contact.other));
}
