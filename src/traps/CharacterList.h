#pragma once

#include "engine/core/Ref.h"

#include <vector>

class Character;
class Collider;

/// The creatures in a volume or on a trap, each once, in order of arrival.
/// A creature that dies or loses its collider sends no exit, so the list's owner calls `Prune` before relying on it.
class CharacterList {
public:
    /// The creature whose own body that collider is; empty for its hat, its sensors and everything else.
    static Ref<Character> CharacterOf(const Collider& collider);
    /// It exists, is not dying, and can still touch things.
    static bool IsPresent(Ref<Character> character);

    /// False when it was listed already, or is not present.
    bool Add(Ref<Character> character);
    /// False when it was not listed.
    bool Remove(Ref<Character> character);
    bool Contains(Ref<Character> character) const;
    void Clear() { characters.clear(); }
    /// Drops those that are no longer present and gives them back; a destroyed one comes as an empty handle.
    std::vector<Ref<Character>> Prune();

    /// Those still present, as a copy that is safe to walk while the list changes.
    std::vector<Ref<Character>> present() const;
    /// The same into `found`, whose storage a caller that asks every frame keeps from one frame to the next.
    void CopyPresent(std::vector<Ref<Character>>& found) const;
    bool empty() const { return characters.empty(); }
    std::size_t size() const { return characters.size(); }

private:
    std::vector<Ref<Character>> characters;
};
