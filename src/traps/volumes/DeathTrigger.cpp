/*
 * Turns a collider that enters into its character, kills it in the way `mode` selects, and then
 * has the rail camera let go of it where that applies. Colliders that belong to no character are
 * ignored.
 */
#include "traps/volumes/DeathTrigger.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/sensors/FloorDetector.h"
#include "engine/scene/Scenes.h"
#include "level/camera/RailCamera.h"
#include "traps/CharacterList.h"

namespace {

constexpr float kShadeOutTime = 1;

}  // namespace

void DeathTrigger::Describe(Fields<DeathTrigger>& fields)
{
    fields.Add("mode", &DeathTrigger::mode);
    fields.Add("cameraUnfollow", &DeathTrigger::cameraUnfollow);
}

void DeathTrigger::OnCreate()
{
    railCamera = Scenes::Find<RailCamera>(Search::All);
}

void DeathTrigger::OnTriggerEnter(Collider& other)
{
    if (const auto character = CharacterList::CharacterOf(other))
        KillCharacter(*character);
}

void DeathTrigger::KillCharacter(Character& character)
{
    switch (mode) {
    case KillMode::Explosive: character.currentState().die({.timeToShadeOut = kShadeOutTime, .explode = true}); break;
    case KillMode::Crush: character.OnCrushed(kShadeOutTime); break;
    case KillMode::Falling:
        // The floor is marked as lost before the falling death starts. A character without a
        // detector skips this step and still dies.
        if (character._floorDetector)
            character._floorDetector->ForceLost();
        character.OnFallingDead(kShadeOutTime);
        break;
    case KillMode::Drawn: character.OnDrawn(kShadeOutTime); break;
    }
    // Does nothing if OnCreate found no rail camera.
    if (railCamera && (cameraUnfollow || mode == KillMode::Falling))
        railCamera->UnfollowCharacter(character.object());
}
