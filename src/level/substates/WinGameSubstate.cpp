/*
 * Plays out a won level: the viruses are shown losing, Zuplets still under way are written off,
 * and the last one is followed to the exit if it is heading there. CoWin then reports the level as
 * finished and sometimes shows an advert. The cinematic runs on a shared service with a time
 * limit, separately from the substate that waits for it.
 */
#include "level/substates/WinGameSubstate.h"

#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {
// Compared with a random value once the level is finished, so about three wins in ten are followed
// by an advert.
constexpr float kAdvertChance = 0.3f;
}

void WinGameSubstate::Describe(Fields<WinGameSubstate>& fields)
{
    fields.Inherit<GameSubstate>();
    fields.Add("timeToWaitIfNoZupletOnScene", &WinGameSubstate::timeToWaitIfNoZupletOnScene);
    fields.Add("zupletWinCinematicTimeoutSecs", &WinGameSubstate::zupletWinCinematicTimeoutSecs);
}

void WinGameSubstate::OnActivate()
{
    FinishingGameSubstate::OnActivate();
    // A phone may drop during the cinematic, and the vote that follows may end the level.
    KeepWin();
    StartRoutine(CoWin());
}

Routine WinGameSubstate::CoWin()
{
    MakeCharacterWinLose(gameState->virusInGameManager->GetAllViruses(), false);
    ZupletsInGameManager& pool = *gameState->zupletsInGameManager;
    // After a time-out win some Zuplets may still be walking. They are marked in the pool
    // directly, without a death event, so PlayingSubstate's dead count stays as it was.
    for (const auto& straggler : pool.GetAllZupletsInState(ZupletInGameState::Spawned))
        pool.OnZupletInGameStateChanged(straggler->object(), ZupletInGameState::Dead);

    // The last Zuplet is looked for among the rescued, because PlayingSubstate counts it as soon
    // as it heads for the exit.
    const auto rescued = pool.GetAllZupletsInState(ZupletInGameState::Rescued);
    const auto last = std::ranges::find_if(
        rescued, [](const Ref<ZupletPS4>& zuplet) { return ZupletsInGameManager::IsHeadingForExit(*zuplet); });
    // The time limit keeps the level from hanging if the animator never reaches one of the awaited
    // states.
    if (last != rescued.end())
        co_await MainSystem::asyncUtils()->StartRoutineWithTimeout(CoZupletWinAnimation(*last),
                                                                   zupletWinCinematicTimeoutSecs);
    else
        co_await Seconds(timeToWaitIfNoZupletOnScene);

    LevelFinished();
    if (Random::Value() <= kAdvertChance)
        ShowAdvert();
}

void WinGameSubstate::WinGameTraveling(Ref<ZupletPS4> lastZuplet)
{
    gameState->levelCommon->WiningLevel(lastZuplet);
    MakeCharacterWinLose(gameState->virusInGameManager->GetAllViruses(), false);
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(gameState->_winSfx);
}

Routine WinGameSubstate::CoZupletWinAnimation(Ref<ZupletPS4> lastZuplet)
{
    WinGameTraveling(lastZuplet);

    // This runs on the service root and outlives a level that is left meanwhile, so from here on it must not touch
    // the substate, and gives up once the Zuplet is gone.
    const auto untilItPlays = [lastZuplet](std::string_view state) {
        // The Zuplet is captured by value, so the condition does not depend on the enclosing
        // scope. Its disappearance also ends the wait.
        return Until([lastZuplet, hash = NameHash(state)] {
            return !lastZuplet || lastZuplet->animatorWrapper()->IsInState(hash);
        });
    };
    // The cheer has to wait until the Zuplet has no way point left to walk to.
    co_await While([lastZuplet] { return lastZuplet && lastZuplet->pathFinder()->targetWayPoint(); });
    if (!lastZuplet)
        co_return;
    lastZuplet->animatorWrapper()->SetBool(HashZuplets::_hashWin, true);
    // A stun trigger still pending from a virus event could otherwise cut into the cheer.
    lastZuplet->animatorWrapper()->ResetTrigger(HashZuplets::_hashStunned);
    // If the Zuplet vanishes during the first wait, the second ends at once as well, so one test
    // after both is enough.
    co_await untilItPlays("Win");
    co_await untilItPlays("DisappearPipe");
    if (!lastZuplet)
        co_return;
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(GameSession::instance->shownWorld()->youWinSong, -1);
    // Ends when the Zuplet is switched off or gone, which lets CoWin go on to finish the level.
    co_await While([lastZuplet] { return lastZuplet && lastZuplet->object().activeInHierarchy(); });
}
