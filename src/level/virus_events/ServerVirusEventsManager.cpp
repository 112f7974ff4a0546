/*
 * Runs a virus event across the players' controllers: SendVirusEvent serves the online devices in
 * turn, and each one newly served adds its share to a common pool of life. OnFrame watches the
 * pool and the clock; an empty pool ends the event as a success, while an expired clock ends it
 * and reports a lost game. Every ending goes through ForceVirusEventsFinish, which stops the
 * routines, clears the shared state and tells the holders and listeners.
 */
#include "level/virus_events/ServerVirusEventsManager.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "controllers/protocol/VirusMessages.h"
#include "creatures/CharacterState.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/core/Random.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/PushNotifications.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusGlitch.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"
#include "progression/GameSession.h"

namespace {

// Seconds.
constexpr float kWakeUpDelay = 1;
constexpr float kGlitchLingerTime = 1;
constexpr float kLaughTime = 100;  // longer than any event

void SetStunned(ZupletPS4& zuplet, bool stunned)
{
    zuplet.animatorWrapper()->SetBool(HashZuplets::_hashStunned, stunned);
    // The bool holds the stun and the trigger starts the way out of it. An exit trigger left over
    // from before would end a new stun early, so it is cleared.
    if (stunned)
        zuplet.animatorWrapper()->ResetTrigger(HashZuplets::_hashExitStun);
    else
        zuplet.animatorWrapper()->SetTrigger(HashZuplets::_hashExitStun);
    zuplet.pathFinder()->bStopMoving = stunned;
}

}  // namespace

void ServerVirusEventsManager::Describe(Fields<ServerVirusEventsManager>& fields)
{
    fields.Add("serverInputManager", &ServerVirusEventsManager::serverInputManager);
}

bool ServerVirusEventsManager::isInPlay() const
{
    return serverInputManager->states->currentState == serverInputManager->states->playing;
}

std::vector<DevicePtr> ServerVirusEventsManager::GetListConnectedPlayers() const
{
    return serverInputManager->onlineDevices();
}

void ServerVirusEventsManager::ConnectPlayer()
{
    // Everybody is served again, but HandOver takes the share back from those already in the
    // table. With 5 life each and two holders, a third player raises the pool from 10 to 15; a
    // holder who returns under the same user id adds nothing.
    if (isRunning())
        StartRoutine(SendVirusEvent(actualVirusEvent, actualLifeToAdd));
}

Routine ServerVirusEventsManager::SendVirusEvent(VirusEventType virusType, float life)
{
    // Only an event that starts with an empty pool gets the full time; serving a returning
    // controller does not extend it.
    if (lifeVirusEvent <= 0)
        timerAutoFinishEvent = kEventTime;

    if (!virusPS4)
        virusPS4 = LevelCommon::gameState()->virusInGameManager->GetRandomAngryVirus();
    if (!virusPS4) {
        Log::Info("No quedan virus que enfadarse");
        // Finishing is needed even though nothing was sent, because its event is what lets
        // PlayingSubstate resume the level timer.
        ForceVirusEventsFinish(true);
        co_return;
    }

    co_await While([this] { return GetListConnectedPlayers().empty(); });
    // The list is read again on each round, as players can come and go while this routine is
    // suspended.
    for (int i = 0; i < std::ssize(GetListConnectedPlayers()); ++i) {
        actualVirusEvent = virusType;
        actualLifeToAdd = life;
        // The event type and the first share are set without a wait between them; otherwise
        // OnFrame could see a running event with an empty pool and take it for a success.
        AddToPool(life);
        co_await NextFrame();
        co_await CoServe(i, life);
    }
}

void ServerVirusEventsManager::AddToPool(float life)
{
    lifeVirusEvent += life;
    lifeTotalVirusEvent += life;
}

Routine ServerVirusEventsManager::CoServe(int index, float life)
{
    // Remembered for ChangeVirusIE, which asks this player to pass the event on.
    randPlayerToThrowViruEvent1 = index;
    // A device that refuses is tried again in the next frame, against a fresh list, and its share
    // stays in the pool meanwhile.
    for (bool isServed = false; !isServed;) {
        co_await While([this] { return GetListConnectedPlayers().empty(); });
        const std::vector<DevicePtr> online = GetListConnectedPlayers();
        if (index >= std::ssize(online)) {
            // Somebody has dropped out, and the others need not make up for that share.
            AddToPool(-life);
            co_return;
        }
        isServed = HandOver(online[static_cast<std::size_t>(index)], life);
        co_await NextFrame();
    }
}

bool ServerVirusEventsManager::HandOver(const DevicePtr& player, float life)
{
    const VirusInfoEvents info{.virusPs4 = virusPS4};
    if (!player->SendVirusEvent(actualVirusEvent, info, life)) {
        Log::Info("Pasamos virus mientras no haya nadie disponible o al que intentamos enviar evento no está "
                  "disponible para recibir el comando");
        return false;
    }

    Log::Info("Virus asignado a player {}", player->uid);
    // An existing entry is left untouched and reported as not new; the share just added for that
    // player is then removed.
    const bool isNew = virusesPs4.try_emplace(player->uid, info).second;
    if (!isNew)
        AddToPool(-life);
    onVirusPassed(player);
    return true;
}

Routine ServerVirusEventsManager::ChangeVirusIE()
{
    const int drawn = Random::Range(0, static_cast<int>(GetListConnectedPlayers().size()));
    co_await Until([this] {
        const std::vector<DevicePtr> online = GetListConnectedPlayers();
        // The initial -1 turns into a huge index, so it counts as a holder who is no longer there
        // and the wait ends.
        const auto holder = static_cast<std::size_t>(randPlayerToThrowViruEvent1);
        return holder >= online.size() || online[holder]->SendPassVirusEvent();
    });
    Log::Info("Pasamos virus a: {}", drawn);
    co_await NextFrame();
}

void ServerVirusEventsManager::OnFrame()
{
    if (isRunning())
        CountDown();
    // Life in the pool is tested too, so that a lead-in is also ended once the level is decided.
    // Finishing clears both conditions, so this does not repeat every frame.
    if ((isRunning() || lifeVirusEvent > 0) && GameSession::instance->levelStatus != LevelResult::Unresolved)
        ForceVirusEventsFinish(true);
}

void ServerVirusEventsManager::CountDown()
{
    // The pool is tested before the clock, so emptying it in the very last frame still counts as a
    // success.
    if (lifeVirusEvent <= 0)
        return ForceVirusEventsFinish(true);

    timerAutoFinishEvent -= Time::delta();
    if (timerAutoFinishEvent > 0)
        return;
    // The event is wound up before the loss is reported, because LoseGameEvent may change the
    // substate at once.
    ForceVirusEventsFinish(false);
    if (const Ref<GameSubstate> substate = LevelCommon::currentSubstate())
        substate->LoseGameEvent(true);
}

void ServerVirusEventsManager::ForceVirusEventsFinish(bool bStopVirusPostProcess)
{
    // Has to come first: a routine still serving players would fill the pool again, and the
    // tidying routines started below would be stopped if this came after them.
    StopAllRoutines();
    if (virusEyeEventFeedback)
        virusEyeEventFeedback->StopEvent();
    if (virusVoxelsEventFeedback)
        virusVoxelsEventFeedback->StopEvent();

    lifeVirusEvent = 0;
    lifeTotalVirusEvent = 0;
    actualVirusEvent = VirusEventType::None;
    VirusDefeated();

    StartRoutine(StopVirusEventsIE());
    if (isInPlay())
        StuntZuplets(false, kWakeUpDelay);
    // The shared state is already cleared, so listeners find no event running.
    onVirusEventFinishEvent();

    if (PushNotifications::instance)
        PushNotifications::instance->HidePushNotification();
    if (bStopVirusPostProcess && ZupletsLevel::instance)
        ZupletsLevel::instance->levelCamera()->OnVirusEventSucces();
}

void ServerVirusEventsManager::VirusDefeated()
{
    const DeviceTable& players = serverInputManager->deviceConnections;
    // The table is emptied before the callbacks run, so they cannot meet old entries. Players
    // without a connection entry are skipped.
    for (const auto& [uid, info] : std::exchange(virusesPs4, {})) {
        Log::Info("Virus defeated de: {}", uid);
        if (const auto player = players.find(uid); player != players.end())
            onVirusFinished(player->second);
    }
}

Routine ServerVirusEventsManager::StopVirusEventsIE()
{
    // Repeated until the message has been sent, since the controllers would otherwise keep showing
    // the event.
    co_await Until([this] { return serverInputManager->states->SendToLocalNetwork(MsgCmdFinishVirusEvent()); });
    co_await NextFrame();
    co_await Seconds(kGlitchLingerTime);
    if (isInPlay() && ZupletsLevel::instance)
        VirusGlitch::SetOn(*ZupletsLevel::instance->levelCamera(), false);
}

// While an event is running its other routines are left alone, because stopping them would also
// cut off SendVirusEvent.
void ServerVirusEventsManager::StuntZuplets(bool bStunt, float timeWait)
{
    // An event that follows hard on the last must not be undone by that one's tidying up.
    if (bStunt && !isRunning())
        StopAllRoutines();
    StartRoutine(StuntZupletsIE(bStunt, timeWait));
}

Routine ServerVirusEventsManager::StuntZupletsIE(bool bStunt, float timeWait)
{
    const Ref<GameState> level = LevelCommon::gameState();
    co_await Seconds(timeWait);
    // The level may have ended during the wait, so both are tested only now.
    if (!level || !isInPlay())
        co_return;

    for (const auto& zuplet : level->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned))
        SetStunned(*zuplet, bStunt);
    // Only viruses that are not angry laugh, but all living ones are told to stop, as the laugh is
    // set to outlast the event.
    if (bStunt)
        for (const auto& virus : level->virusInGameManager->GetNotAngryViruses())
            virus->Laugh(kLaughTime);
    else
        for (const auto& virus : level->virusInGameManager->GetLivingViruses())
            virus->currentState().stopLaugh();
    // PlayingSubstate reads this before each spawn and holds the tubes back while it is set.
    LevelCommon::playingSubstate()->bFreezeSpawn = bStunt;
}
