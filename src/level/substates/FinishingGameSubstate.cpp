/*
 * Holds the steps shared by a level's endings: stop play, store the result and bring the creatures
 * into their final state. Entering the substate stops the timer and works out the points for the
 * time left, which have to be in the session before the win is kept. KeepWin may run ahead of the
 * end, and LevelFinished calls it again for a win, so it first checks whether the session has
 * already kept it.
 */
#include "level/substates/FinishingGameSubstate.h"

#include "controllers/ServerInputManager.h"
#include "creatures/CharacterState.h"
#include "creatures/generation/PropDef.h"
#include "creatures/states/GameFinished.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/time/Timer.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "phonelink/Client.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "traps/Trap.h"

void FinishingGameSubstate::PrepareSceneToFinishLevel()
{
    PlayingSubstate& playing = *gameSubstates->playingSubstate;
    Timer& timer = *gameState->_levelTimer;
    // The last frame can take the timer below zero. At -0.02 this gives 0, so the reported time is
    // exactly the level's length and no negative points arise.
    const float secondsLeft = std::max(timer.time, 0.0f);
    // Only whole seconds pay, and only after a win: 12.8 seconds left at 10 points each give 120.
    if (playing.PlayerWon())
        GameSession::instance->score.extraSeconds =
            FloorToInt(secondsLeft) * GameProgression::instance->scoreConfig.pointsPerExtraSecond;

    for (const auto& particles : zupletsLevel->levelCamera()->cameraParticles->children())
        if (particles->name() != "Eyes")
            particles->SetActive(false);
    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::FinishLevelTime,
                                                        fmt::format("{}", zupletsLevel->_levelTime - secondsLeft),
                                                        Scenes::active().name());

    timer.Pause();
    gameState->levelCommon->PrepareSceneToFinishLevel();
    playing.TimeFasterEvent(false);
    for (const auto& trap : Scenes::FindAll<Trap>())
        trap->OnLevelFinished();
    // Raised last, so listeners find the timer paused and the traps already told.
    onPrepareFinish();
}

void FinishingGameSubstate::KeepWin()
{
    GameSession& session = *GameSession::instance;
    if (session.isWinKept)
        return;
    // A level that was opened on its own saves nothing.
    if (session.world)
        RecordProps(true);
    session.KeepWin();
}

void FinishingGameSubstate::LevelFinished()
{
    const bool won = gameSubstates->playingSubstate->PlayerWon();
    GameSession::instance->levelStatus = won ? LevelResult::Completed : LevelResult::Failed;
    if (won)
        KeepWin();
    else if (GameSession::instance->world)
        RecordProps(false);
    // After a win, creatures still out in the level are removed before LevelCommon hears of the
    // end.
    if (won)
        for (const auto& straggler : gameState->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned))
            Destroy(straggler->object());
    gameState->levelCommon->LevelFinished(won);
}

// Counts the games in a row that brought no prop. A loss adds one even if props were collected,
// and those are not unlocked: from 3, a loss gives 4, while a win with a prop gives 0.
void FinishingGameSubstate::RecordProps(bool won)
{
    int& numGamesWithoutProps = SaveHandler::instance->saveData().userStats.numGamesWithoutProps;
    if (!won || gameState->propDefsCollected.empty()) {
        ++numGamesWithoutProps;
        return;
    }
    numGamesWithoutProps = 0;
    for (const auto& prop : gameState->propDefsCollected) {
        GameProgression::instance->UnlockProp(prop);
        MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::UnlockProp, "Prop_" + prop->name);
    }
}

Routine FinishingGameSubstate::CoMakeCharacterWinLose(Ref<Character> character, bool win)
{
    // Empty for a virus, which then skips the two steps meant for Zuplets.
    const Ref<ZupletPS4> zuplet = character.As<ZupletPS4>();
    if (zuplet)
        zuplet->PowerUpDeactivateFinish();
    co_await CoWaitCharacterUntilEnterState<GameFinished>(
        character, [character, win] { character->currentState().gameFinished(win); });
    // Tested again because the creature may have been destroyed during the wait.
    if (zuplet)
        zuplet->PropActivate(false);
}

// Sends the event once a frame until the wanted state is reached. The state is tested right after
// each event, so a creature that reacts at once gets it a single time. The loop also ends when the
// creature is destroyed or switched off, or its caller would wait for good.
Routine FinishingGameSubstate::CoInsist(Ref<Character> character, std::function<void()> sendEvent,
                                        detail::ComponentTest isWantedState)
{
    for (bool hasEntered = false; !hasEntered && character && character->object().activeInHierarchy();) {
        sendEvent();
        hasEntered = isWantedState(character->currentState());
        co_await NextFrame();
    }
}

void FinishingGameSubstate::ShowAdvert()
{
    for (const DevicePtr& device : ServerInputManager::instance->players())
        device->SendShowWaitingScreen(true, "", "");
    Engine::Get<phonelink::Client>().ShowAd();
}
