#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

/// A doorway: it knows who stands in it.
class TrapDoorTrigger final : public Component {
public:
    using OnCharacterEvent = Event<Ref<Character>>;

    static void Describe(Fields<TrapDoorTrigger>& fields);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RemoveCharacter(Ref<Character> character);
    bool isEmpty() const { return characters.empty(); }

    OnCharacterEvent onCharacterEnter;
    /// Also for one that has died in the doorway, and with an empty handle for one that was destroyed.
    OnCharacterEvent onCharacterExit;

private:
    bool bExcludeFlyViruses = false;
    CharacterList characters;
};
