#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

/// A volume that steers an airborne creature, once, so that it comes down on the landing point.
class LandingBlock final : public Component {
public:
    static void Describe(Fields<LandingBlock>& fields);

    void OnFrame() override { characters.Prune(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Leaves the creature alone, and listed, unless its flight will pass the landing point's height.
    void ThrowCharacter(Character& character);
    void RemoveCharacter(Ref<Character> character) { characters.Remove(character); }

private:
    Ref<SceneObject> landingPoint;
    CharacterList characters;  // those not yet steered
};
