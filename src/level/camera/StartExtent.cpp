/*
 * Makes the camera follow this object from the start of play and again on each resurrection event,
 * and lets go when a spawn leaves no Zuplet in the Unspawned state. The playing substate raises
 * both events.
 */
#include "level/camera/StartExtent.h"

#include "engine/scene/Scenes.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/camera/RailCamera.h"
#include "level/substates/PlayingSubstate.h"

void StartExtent::OnCreate()
{
    railCamera = Scenes::Find<RailCamera>(Search::All);
}

void StartExtent::OnBegin()
{
    gameState = LevelCommon::gameState();
    // Without a game state nothing is subscribed, so OnZupletSpawned can use gameState without
    // testing it.
    if (!gameState)
        return;
    LevelCommon::playingSubstate()->onZupletSpawnedEvent.Subscribe(this, &StartExtent::OnZupletSpawned);
    LevelCommon::playingSubstate()->onZupletResurrectionEvent.Subscribe(this, &StartExtent::Follow);
    Follow();
}

void StartExtent::Follow()
{
    if (railCamera)
        railCamera->FollowCharacter(object());
}

void StartExtent::OnZupletSpawned()
{
    if (railCamera && !gameState->zupletsInGameManager->AnyZupletInState(ZupletInGameState::Unspawned))
        railCamera->UnfollowCharacter(object());
}
