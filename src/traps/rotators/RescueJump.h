#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

/// A volume over a gap. A creature that bounces back in mid-air inside it is steered onto the shore that it now faces.
class RescueJump final : public Component {
public:
    static void Describe(Fields<RescueJump>& fields);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { RemoveCharacter(CharacterList::CharacterOf(other)); }

    void RemoveCharacter(Ref<Character> character);

private:
    void OnChangeDirection(Character& character);

    std::vector<Ref<SceneObject>> landingPoints;  // the two shores
    CharacterList characters;
};
