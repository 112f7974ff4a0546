/*
 * Tracks creatures without duplicates, with `IsPresent` as the one test that the other methods
 * share. `Add` applies it on the way in, `Prune` uses it to throw out entries that have since
 * failed it, and `CopyPresent` filters by it without changing the list. Between calls to `Prune`
 * the list may therefore hold creatures that are gone, and `size` and `empty` count them.
 */
#include "traps/CharacterList.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/states/Dying.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

Ref<Character> CharacterList::CharacterOf(const Collider& collider)
{
    return collider.GetComponent<Character>();
}

bool CharacterList::IsPresent(Ref<Character> character)
{
    // The empty handle is ruled out first, because the later tests go through it.
    if (!character || character->states->IsInState<Dying>())
        return false;
    const auto collider = character->bodyCollider();
    return collider && collider->isActiveAndEnabled() && character->rigidBody()->detectsCollisions();
}

bool CharacterList::Add(Ref<Character> character)
{
    if (!IsPresent(character) || Contains(character))
        return false;
    characters.push_back(character);
    return true;
}

bool CharacterList::Remove(Ref<Character> character)
{
    return std::erase(characters, character) > 0;
}

bool CharacterList::Contains(Ref<Character> character) const
{
    return std::find(characters.begin(), characters.end(), character) != characters.end();
}

std::vector<Ref<Character>> CharacterList::Prune()
{
    std::vector<Ref<Character>> gone;
    // The absent ones are copied out before any is removed, so the walk never runs over a changing
    // list. `Remove` erases every equal entry, so a repeat in `gone` simply finds nothing.
    std::remove_copy_if(characters.begin(), characters.end(), std::back_inserter(gone), IsPresent);
    for (const Ref<Character>& character : gone)
        Remove(character);
    return gone;
}

std::vector<Ref<Character>> CharacterList::present() const
{
    std::vector<Ref<Character>> found;
    CopyPresent(found);
    return found;
}

void CharacterList::CopyPresent(std::vector<Ref<Character>>& found) const
{
    found.clear();
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(found), IsPresent);
}
