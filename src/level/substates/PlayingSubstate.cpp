/*
 * Runs the level while it is being played: it sends Zuplets out of the start tubes, keeps the
 * rescued and dead counts, and hands over to the time-out, lose or win substate. OnFrame drives
 * the spawn timer, while the event handlers record what happened and, where it can end the level,
 * call CheckGameFinished, the one place here that changes the substate. The Zuplet pool held by
 * gameState and the counters kept here describe the same Zuplets and have to be updated together
 * before that check. Init puts the tubes in order before the first spawn, and OnDeactivate takes
 * back the subscriptions made in OnActivate.
 */
#include "level/substates/PlayingSubstate.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerState.h"
#include "controllers/phases/ServerStates.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/time/Timer.h"
#include "level/FastForwardHandler.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/LoseGameSubstate.h"
#include "level/substates/TimeOutSubstate.h"
#include "level/substates/WinGameSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "traps/items/PropItem.h"
#include "traps/volumes/TubeStart.h"

namespace {

// Passed on to the listeners of onGoodJob; a seed counts half as much as a Zuplet and is announced
// without the delay.
constexpr float kAngerPerRescue = 1;
constexpr float kRescueAngerDelay = 2;  // seconds
constexpr float kAngerPerSeed = 0.5f;

const GameProgression::ScoreConfig& Points()
{
    return GameProgression::instance->scoreConfig;
}

// No current phase, or a phase without a vote receiver, counts as no vote.
bool IsFastForwardVoted()
{
    const Ref<ServerState> phase = ServerInputManager::instance->states->currentState;
    const auto votes = phase ? phase->GetComponentInChildren<InputAllAtOnceReceiver>() : nullptr;
    return votes && votes->IsActionActive(AllAtOnceType::TimeFaster);
}

}  // namespace

void PlayingSubstate::Describe(Fields<PlayingSubstate>& fields)
{
    fields.Inherit<GameSubstate>();
    fields.Add("catchedSeedTemplate", &PlayingSubstate::catchedSeedTemplate);
}

ZupletsInGameManager& PlayingSubstate::pool() const
{
    return *gameState->zupletsInGameManager;
}

void PlayingSubstate::Init()
{
    GameSubstate::Init();
    _startTubes = Scenes::FindAll<TubeStart>();
    // Tubes that share a spawnOrder keep the order in which the scene search returned them.
    std::ranges::stable_sort(_startTubes, {}, [](const Ref<TubeStart>& tube) { return tube->spawnOrder; });
    // With _lastSpawnTube still at -1, nextTube() is the first tube in the sorted list, so that
    // one alone starts lit.
    for (const auto& tube : _startTubes)
        if (tube == nextTube())
            tube->TurnOn();
        else
            tube->TurnOff();
}

void PlayingSubstate::OnActivate()
{
    _spawning = true;
    // Taken once, as the fixed base for the share needed to win and for the test that everybody is
    // accounted for. An extra life lowers the dead count instead of raising this.
    _numTotalZuplets = pool().GetNumTotalZupletsIngame();
    gameState->_levelTimer->onTimeOutEvent.Subscribe(this, &PlayingSubstate::OnLevelTimeOut);
    gameState->_levelTimer->Reset(zupletsLevel->_levelTime);

    for (const auto& virus : gameState->virusInGameManager->GetAllViruses())
        virus->virusEventLauncher->onVirusEventStartEvent.Subscribe(this, &PlayingSubstate::OnVirusEventStart);
    bVirusLoseGame = false;
    ChangeAngryViruses();

    // Takes up a vote that is already active on entry; later changes come in through
    // TimeFasterEvent.
    if (IsFastForwardVoted())
        TimeFasterEvent(true);
    ServerInputManager::instance->serverVirusEventsManager->onVirusEventFinishEvent.Subscribe(
        this, &PlayingSubstate::OnVirusEventFinished);
}

void PlayingSubstate::OnDeactivate()
{
    gameState->_levelTimer->onTimeOutEvent.UnsubscribeAll(this);
    for (const auto& virus : gameState->virusInGameManager->GetAllViruses())
        virus->virusEventLauncher->onVirusEventStartEvent.UnsubscribeAll(this);
    ServerInputManager::instance->serverVirusEventsManager->onVirusEventFinishEvent.UnsubscribeAll(this);
}

void PlayingSubstate::OnVirusEventStart()
{
    // This holds back the spawns as well, since OnFrame does nothing while the level timer is not
    // counting.
    gameState->_levelTimer->Pause();
}

void PlayingSubstate::OnVirusEventFinished()
{
    gameState->_levelTimer->Resume();
}

void PlayingSubstate::OnFrame()
{
    if (!_spawning || _startTubes.empty() || !gameState->_levelTimer->IsCounting())
        return;
    if (pool().AnyZupletInState(ZupletInGameState::Unspawned))
        StepSpawnTimer();
    const float interval = zupletsLevel->_spawnTime;
    // With an interval of 4 seconds and 1 second to go this reports 0.75. An interval of 0 reports
    // 1 and so avoids the division.
    onSpawnTimerEvent(interval > 0 ? 1 - _spawnTimer / interval : 1);
}

void PlayingSubstate::StepSpawnTimer()
{
    // Zero still counts as waiting: the frame that takes the timer below zero returns here, and
    // the spawn follows in the next one.
    if (_spawnTimer >= 0) {
        _spawnTimer -= Time::delta();
        return;
    }
    // The timer stays below zero during a freeze, so the spawn comes in the first frame after it
    // and not a whole interval later.
    if (bFreezeSpawn || nextTube()->bFreezeSpawn)
        return;

    const bool isSimultaneous = zupletsLevel->_spawnMode == ZupletsLevel::SpawnMode::Simultaneous;
    const int wanted = isSimultaneous ? static_cast<int>(_startTubes.size()) : 1;
    // Simultaneous mode wants one Zuplet per tube, but never more than are waiting: 3 tubes and 2
    // unspawned Zuplets give 2 spawns. Each call moves on to the next tube, so they come out of
    // different ones.
    for (int left = std::min(wanted, pool().GetNumZupletsInState(ZupletInGameState::Unspawned)); left > 0; --left)
        SpawnZuplet();
    _spawnTimer = zupletsLevel->_spawnTime;
}

Ref<TubeStart> PlayingSubstate::nextTube() const
{
    // Goes round in a circle: with 3 tubes, -1 leads to index 0 and 2 leads back to 0. The
    // emptiness test also guards the modulo against a zero divisor.
    return _startTubes.empty() ? nullptr
                               : _startTubes[static_cast<std::size_t>(_lastSpawnTube + 1) % _startTubes.size()];
}

Ref<ZupletPS4> PlayingSubstate::SpawnZuplet()
{
    const Ref<TubeStart> tube = nextTube();
    const Ref<ZupletPS4> zuplet = pool().GetZupletInState(ZupletInGameState::Unspawned);
    // Tested before anything is changed, so a call that finds no tube or no Zuplet does not use up
    // a tube's turn.
    if (!tube || !zuplet)
        return {};
    _lastSpawnTube = (_lastSpawnTube + 1) % static_cast<int>(_startTubes.size());
    tube->TurnOff();

    zuplet->object().SetActive(true);
    // Without this its first picture would show the rest pose.
    zuplet->animatorWrapper()->UpdateAnimator(0);
    zuplet->pathFinder()->Spawn(*tube);
    // Must happen before the next call, which would otherwise find the same Zuplet still listed as
    // unspawned. It also lets the listeners below see the new state.
    pool().OnZupletInGameStateChanged(zuplet->object(), ZupletInGameState::Spawned);
    onZupletSpawnedEvent(*zuplet);
    if (const auto shading = zuplet->gridShadingController)
        shading->Shade(shading->appearConfig, 0);

    // The turn has already moved on, so this lights the tube for the next Zuplet. A single tube is
    // switched off and on again; after the last Zuplet all stay dark until an extra life queues
    // another.
    if (pool().AnyZupletInState(ZupletInGameState::Unspawned))
        nextTube()->TurnOn();
    return zuplet;
}

void PlayingSubstate::ZupletOnPreExitEvent(ZupletPS4&)
{
    // The argument is not needed, because the check looks the last Zuplet up in the pool.
    CheckLastZupletOnPreExit();
}

void PlayingSubstate::ZupletRescuedEvent(ZupletPS4& zuplet)
{
    // Count and pool change first, since the checks further down read both.
    ++_numRescuedZuplets;
    pool().OnZupletInGameStateChanged(zuplet.object(), ZupletInGameState::Rescued);
    TraceCounters("ZUPLET RESCUED");

    GameSession& session = *GameSession::instance;
    session.score.zuplets += Points().pointsPerZuplet;
    session.zupletsRescuedShapes.push_back(zuplet.GetComponentInChildren<ProceduralBase>()->shape());
    CollectProps(zuplet);
    // The seed goes through the current substate, which here raises the session's seed count. That
    // has to precede CheckPerfect and CheckGameFinished, or a last seed carried by the last Zuplet
    // would come too late for them.
    if (zuplet.seedCatched) {
        zupletsLevel->levelCamera()->ParticlesCameraEffect(zuplet.position());
        gameSubstates->currentSubstate->SeedRescuedEvent();
    }
    // Once everybody is rescued or dead there is no play left for the viruses to be angered in.
    if (!AllZupletsDeathOrRescued())
        StartRoutine(AngerViruses(kAngerPerRescue, kRescueAngerDelay));

    // Listeners hear of the rescue before CheckGameFinished can switch to another substate.
    onZupletRescuedEvent(_numRescuedZuplets, zuplet);
    CheckPerfect();
    CheckGameFinished();
}

void PlayingSubstate::CollectProps(const ZupletPS4& zuplet)
{
    for (const auto& prop : zuplet.propDefs) {
        // Props with asset ID 0 and props already unlocked are passed over. Duplicates are not
        // filtered, so a locked prop carried by two Zuplets is entered twice.
        if (MainSystem::saveGameAssetProvider()->GetAssetID(prop) == 0 ||
            GameProgression::instance->IsPropUnlocked(prop))
            continue;
        gameState->propDefsCollected.push_back(prop);
        Log::Info("------- zupletRescued.propDefs : {} -------", prop->name);
    }
}

void PlayingSubstate::ZupletDeadEvent(ZupletPS4& zuplet)
{
    // Unlike a rescue, a death is announced before the pool and the count change, so listeners
    // still find the old figures.
    onZupletDeadEvent(zuplet);
    // The pool has to know of the death before CheckGameFinished, which works out from it how many
    // can still be saved.
    pool().OnZupletInGameStateChanged(zuplet.object(), ZupletInGameState::Dead);
    ++_numDeadZuplets;
    TraceCounters("ZUPLET DEAD");
    CheckGameFinished();
    gameState->levelCommon->OnZupletDead(zuplet);
}

void PlayingSubstate::VirusDeadEvent(VirusPS4& virus)
{
    onVirusDeadEvent(virus);
    // The dead virus may have been the one allowed to get angry, so the choice is made afresh.
    ChangeAngryViruses();
    ++GameSession::instance->numKilledViruses;
    GameSession::instance->score.killedViruses += Points().pointsPerKilledVirus;
}

void PlayingSubstate::TimeFasterEvent(bool how)
{
    gameState->fastForwardHandler->TimeFaster(how);
}

void PlayingSubstate::SeedRescuedEvent()
{
    GameSession& session = *GameSession::instance;
    ++session.numRescuedSeeds;
    session.score.seeds += Points().pointsPerSeed;
    onSeedRescuedEvent(session.numRescuedSeeds);
    StartRoutine(AngerViruses(kAngerPerSeed, 0));
    // The last seed may arrive after the last rescue was counted, so the bonus is tested here too.
    CheckPerfect();
}

void PlayingSubstate::PowerUpAddTimeEvent(Character& character, float addT)
{
    gameState->_levelTimer->time += addT;
    gameState->levelCommon->OnPowerUpAddTime(character, addT);
}

void PlayingSubstate::PowerUpExtraLifeEvent(Character& character)
{
    // Nothing is announced when there was no dead Zuplet to bring back.
    if (const Ref<ZupletPS4> resurrected = AddExtraLife())
        gameState->levelCommon->OnPowerUpExtraLife(character, *resurrected);
}

Ref<ZupletPS4> PlayingSubstate::AddExtraLife()
{
    const Ref<ZupletPS4> dead = pool().GetZupletInState(ZupletInGameState::Dead);
    if (!dead)
        return {};
    // The dead Zuplet is replaced by a new one with the same skin, which must be read before the
    // old object is destroyed.
    const auto skin = dead->GetComponentInChildren<ProceduralBase>()->skin();
    SceneObject& twin = *MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::InGame);
    pool().OnZupletInstantiated(twin);
    // Out of the pool at once, so that a second extra life in this frame cannot bring it back again.
    dead->object().SetParent({});
    Destroy(dead->object());
    // Keeps the sum of rescued and dead below the total while the twin is on its way. With 10 in
    // all, 6 rescued and 3 dead, the sum drops from 9 to 8, leaving two to wait for.
    --_numDeadZuplets;

    const Ref<ZupletPS4> resurrected = twin.GetComponent<ZupletPS4>();
    onZupletResurrectionEvent(*resurrected);
    // SpawnZuplet leaves the tubes dark once nobody is waiting, so the next one has to be lit
    // again.
    if (const Ref<TubeStart> tube = nextTube())
        tube->TurnOn();
    return resurrected;
}

void PlayingSubstate::GiftCatchedEvent(ZupletPS4& zuplet, PropItem& propItem)
{
    const auto lockedProps = GameProgression::instance->GetTierWorldProps(propItem.propTier);
    // The draw below needs at least one entry to choose from.
    if (lockedProps.empty()) {
        Log::Info("Ya los tenemos todos!!!!!!! NO DEBERÍAMOS LLEGAR AQUÍ");
        return;
    }
    const auto& prop = lockedProps[Random::Index(lockedProps.size())];
    Log::Info("Toca prop: {}", prop->name);
    // Entered at once, because CollectProps reads this list on rescue. The props of a Zuplet that
    // dies are not collected.
    zuplet.propDefs.push_back(prop);
    StartRoutine(zuplet.PropActivation(propItem, prop));
    onGiftCatchedEvent();
}

void PlayingSubstate::SeedSPCatchedEvent(ZupletPS4& zuplet)
{
    StartRoutine(zuplet.SeedSPActivation(catchedSeedTemplate));
}

void PlayingSubstate::LoseGameEvent(bool bLoseByVirus)
{
    // The flag alone changes nothing; CheckGameFinished acts on it, and PlayerWon reads it
    // afterwards.
    bVirusLoseGame = bLoseByVirus;
    CheckGameFinished();
}

bool PlayingSubstate::CanWinWithNZuplets(int n) const
{
    // The minimum is a share of the starting total. With 0.5 and 9 Zuplets the bar is 4.5, so 4
    // are too few and 5 are enough.
    return zupletsLevel->_minimumZupletsRescuedToWin * static_cast<float>(_numTotalZuplets) <= static_cast<float>(n);
}

bool PlayingSubstate::AllSeedsCollected() const
{
    // A level without seeds passes, as 0 >= 0.
    return GameSession::instance->numRescuedSeeds >= GameSession::instance->numTotalSeeds;
}

bool PlayingSubstate::canAddExtraLife() const
{
    return pool().AnyZupletInState(ZupletInGameState::Dead);
}

void PlayingSubstate::CheckGameFinished()
{
    if (trace)
        Log::Info("[GameState] CheckGameFinished");
    // The clock comes first, so it ends endless levels too and takes precedence over a loss by
    // virus. The result is fixed here from the rescued share, before the time-out substate starts.
    if (gameState->_levelTimer->time <= 0) {
        gameSubstates->timeOutSubstate->won = MinimumZupletsRescued();
        gameSubstates->ChangeState(gameSubstates->timeOutSubstate);
        return;
    }
    // From here on endless levels are left alone, even when a virus event was lost.
    if (zupletsLevel->_endlessZuplets)
        return;

    // Those still in the game plus those rescued is the best result possible. If 5 are needed, 3
    // are rescued and 1 is left, the level is lost at once. For the same reason the win branch
    // need not test the minimum again.
    if (bVirusLoseGame || !CanWinWithNZuplets(pool().GetNumTotalZupletsIngame() + _numRescuedZuplets))
        gameSubstates->ChangeState(gameSubstates->loseGameSubstate);
    else if (AllZupletsDeathOrRescued())
        gameSubstates->ChangeState(gameSubstates->winGameSubstate);
    // This can lead back into ZupletRescuedEvent and so into this method. It ends there, because
    // the last Zuplet is by then listed as rescued and no spawned one remains.
    CheckLastZupletOnPreExit();
}

void PlayingSubstate::CheckLastZupletOnPreExit()
{
    // The last one counts as soon as it heads for the exit, so that the win can show it walking in.
    if (pool().AnyZupletInState(ZupletInGameState::Unspawned) ||
        pool().GetNumZupletsInState(ZupletInGameState::Spawned) != 1)
        return;
    // Exactly one spawned Zuplet was found above, so the lookup has a result.
    ZupletPS4& last = *pool().GetZupletInState(ZupletInGameState::Spawned);
    if (ZupletsInGameManager::IsHeadingForExit(last))
        gameSubstates->currentSubstate->ZupletRescuedEvent(last);
}

void PlayingSubstate::CheckPerfect()
{
    // The bonus is assigned and not added, so reaching this more than once does not multiply it.
    if (!zupletsLevel->_endlessZuplets && AllZupletsRescued() && AllSeedsCollected())
        GameSession::instance->score.perfect = Points().pointsPerPerfect;
}

Routine PlayingSubstate::AngerViruses(float howMuch, float timeWait)
{
    co_await Seconds(timeWait);
    onGoodJob(howMuch);
}

void PlayingSubstate::ChangeAngryViruses()
{
    bool isChosen = false;
    for (const auto& virus : gameState->virusInGameManager->GetAllViruses()) {
        VirusEventLauncher& launcher = *virus->virusEventLauncher;
        // The first active virus that can get angry has its stop flag cleared; later ones that can
        // get angry have it set, active or not. With A inactive and B and C active, A is left as
        // it is, B may get angry and C may not. An inactive virus after the chosen one is stopped
        // as well, so that it cannot join in when it wakes.
        if (launcher.canGetAngry && (isChosen || virus->object().activeSelf()))
            launcher.bStopGetAngry = std::exchange(isChosen, true);
    }
}

void PlayingSubstate::TraceCounters(std::string_view heading) const
{
    if (!trace)
        return;
    Log::Info("{}: {} rescued, {} dead, {} to come of {}; _showWinLoseScene {}", heading, _numRescuedZuplets,
              _numDeadZuplets, pool().GetNumTotalZupletsIngame(), _numTotalZuplets, zupletsLevel->_showWinLoseScene);
}
