#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

/// The volume of a fan's column. Whoever leaves it, by whatever means, is rid of the fan's drag.
class ZupletTriggerBox final : public Component {
public:
    using OnCharacterEnterEvent = Event<Character&>;

    static void Describe(Fields<ZupletTriggerBox>& fields);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RemoveCharacter(Ref<Character> character);
    /// In order of entry.
    std::vector<Ref<Character>> present() const { return characters.present(); }
    void CopyPresent(std::vector<Ref<Character>>& found) const { characters.CopyPresent(found); }

    OnCharacterEnterEvent onCharacterEnter;

private:
    bool bExcludeFlyViruses = false;

    CharacterList characters;
};

/// A wall beside a fan's column, which stops the push on whoever leans against it.
class SideBody final : public Component {
public:
    void OnFrame() override { characters.Prune(); }
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    bool IsTouchedBy(Ref<Character> character) const { return characters.Contains(character); }

private:
    CharacterList characters;
};
