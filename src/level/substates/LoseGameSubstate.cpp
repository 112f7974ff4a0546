/*
 * Plays out a lost level. After the shared finishing steps and the analytics, CoLose sends every
 * creature in play to its final state and picks one for the camera to follow. The camera waits for
 * that creature in a routine of its own, so storing the result and showing the advert are not held
 * up by it.
 */
#include "level/substates/LoseGameSubstate.h"

#include "creatures/CharacterStates.h"
#include "creatures/states/GameFinished.h"
#include "creatures/virus/VirusFX.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"

void LoseGameSubstate::OnActivate()
{
    FinishingGameSubstate::OnActivate();
    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::FinishLevelLose, "",
                                                        Scenes::active().name());
    MainSystem::simpleGoogleAnalytics()->TrackEventType(AnalyticsEventType::FinishLevelLoseGeneric);
    StartRoutine(CoLose());
}

Routine LoseGameSubstate::CoLose()
{
    co_await EndOfFrame();
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(gameState->_loseSfx, -1);

    // Somebody has to be on screen to lose.
    const ZupletsInGameManager& pool = *gameState->zupletsInGameManager;
    Ref<Character> focus;
    // Spawned before the list below is taken, so that the newcomer can be made to lose with the
    // others. It also becomes the focus, ahead of any virus.
    if (!pool.AnyZupletInState(ZupletInGameState::Spawned))
        focus = gameSubstates->playingSubstate->SpawnZuplet();
    MakeCharacterWinLose(pool.GetAllZupletsInState(ZupletInGameState::Spawned), false);
    // The players' loss is a win for the viruses.
    MakeCharacterWinLose(gameState->virusInGameManager->GetAllViruses(), true);

    if (!focus)
        focus = ChooseFocus();
    if (focus)
        StartRoutine(CoLoseCameraTraveling(focus));
    else
        gameState->levelCommon->LosingLevel({});
    LevelFinished();
    ShowAdvert();
}

// Prefers a random living virus, which laughs if it has the effects for it. Without one, a Zuplet
// is chosen only if it is the only one out: with three there is no focus, and CoLose calls
// LosingLevel with an empty object.
Ref<Character> LoseGameSubstate::ChooseFocus() const
{
    if (const auto viruses = gameState->virusInGameManager->GetLivingViruses(); !viruses.empty()) {
        const Ref<VirusPS4> virus = viruses[Random::Index(viruses.size())];
        if (const auto effects = virus->GetComponentInChildren<VirusFX>())
            effects->PlayLaughSfx();
        return virus;
    }
    const auto zuplets = gameState->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned);
    return zuplets.size() == 1 ? zuplets.front() : nullptr;
}

Routine LoseGameSubstate::CoLoseCameraTraveling(Ref<Character> character)
{
    // The creature may still be busy, so the camera waits for its final state. If the creature
    // disappears, the wait ends too, and the test below keeps it from being used.
    co_await Until([character] { return !character || character->states->IsInState<GameFinished>(); });
    if (character)
        gameState->levelCommon->LosingLevel(character->object());
}
