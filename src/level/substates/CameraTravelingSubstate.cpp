/*
 * Opens a level with the intro song and holds play back until the countdown is over. OnActivate
 * subscribes to the end of the countdown, and OnCountdownFinished then sets the viruses walking,
 * tells the camera, changes the song and moves on to the playing substate. A level without a
 * countdown takes the same path at once.
 */
#include "level/substates/CameraTravelingSubstate.h"

#include "creatures/CharacterState.h"
#include "creatures/virus/VirusPS4.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/CountdownUI.h"
#include "level/hud/GameStateUI.h"
#include "level/hud/UI.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

void CameraTravelingSubstate::OnActivate()
{
    // A level can run without a world, and then it starts without music.
    if (const auto& world = GameSession::instance->world)
        if (const auto audio = MainSystem::audioManager())
            audio->PlayMusic(world->introSong, -1);

    gameState->levelCommon->UI->countdownUI->onCountdownFinishEvent.Subscribe(
        this, &CameraTravelingSubstate::OnCountdownFinished);
    if (!zupletsLevel->_countDown)
        OnCountdownFinished();
}

void CameraTravelingSubstate::OnCountdownFinished()
{
    const UI& hud = *gameState->levelCommon->UI;
    // Also right when called directly from OnActivate, which subscribes first: either way no
    // subscription outlives the opening.
    hud.countdownUI->onCountdownFinishEvent.UnsubscribeAll(this);

    FadeUI& panel = *hud.gameStateUI->GetComponent<FadeUI>();
    // Made transparent before it is switched on, so the panel does not flash up before its fade.
    panel.SetAlpha(0);
    panel.object().SetActive(true);
    panel.FadeIn(0);

    for (const auto& virus : gameState->virusInGameManager->GetAllViruses())
        virus->currentState().walk();
    zupletsLevel->levelCamera()->OnCountdownFinished();
    if (const auto& world = GameSession::instance->world)
        if (const auto audio = MainSystem::audioManager())
            audio->PlayMusic(world->worldSong, 0);
    gameSubstates->ChangeState(gameSubstates->playingSubstate);
}
