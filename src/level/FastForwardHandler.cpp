#include "level/FastForwardHandler.h"

#include "controllers/ServerInputManager.h"
#include "level/hud/PushNotifications.h"

#include "creatures/virus/states/VirusEventState.h"
#include "engine/render/PostProcess.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/time/TimeScaler.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"

void FastForwardHandler::Describe(Fields<FastForwardHandler>& fields)
{
    fields.Add("gameState", &FastForwardHandler::gameState);
    fields.Add("minChangeInterval", &FastForwardHandler::minChangeInterval);
}

namespace {

/// Real seconds in which the others may join a request before the screen says that they have to.
constexpr double kGraceForTheOthers = 0.6;
/// The least real seconds between two such tellings.
constexpr double kBetweenTellings = 12;
/// Real seconds that the telling stays up, unless everybody follows sooner.
constexpr double kTellingFor = 4;
constexpr const char* kTelling = "IDS_FASTER_NEEDS_EVERYBODY";

}  // namespace

void FastForwardHandler::OnBegin()
{
    if (ServerInputManager::instance)
        ServerInputManager::instance->onPlayerAllAtOnce.Subscribe(this, &FastForwardHandler::OnVote);
}

void FastForwardHandler::OnVote(const DevicePtr& /*player*/, AllAtOnceType type, bool status)
{
    if (type == AllAtOnceType::TimeFaster && status && askedAt < 0)
        askedAt = Time::unscaledNow();
}

void FastForwardHandler::OnFrame()
{
    // Somebody asked, and the others have not followed: they may not know that it takes everybody.
    if (askedAt >= 0 && Time::unscaledNow() - askedAt > kGraceForTheOthers) {
        if (!run && !running && Time::unscaledNow() - toldAt > kBetweenTellings && PushNotifications::instance &&
            !PushNotifications::instance->isShown()) {
            PushNotifications::instance->ShowPushNotification(kTelling);
            toldAt = Time::unscaledNow();
            isTelling = true;
        }
        askedAt = -1;
    }
    // The banner stays until it is taken down, and one that another event has put up since is not ours to take.
    if (isTelling && (running || Time::unscaledNow() - toldAt > kTellingFor)) {
        isTelling = false;
        if (PushNotifications::instance && PushNotifications::instance->isShowing(kTelling))
            PushNotifications::instance->HidePushNotification();
    }

    // A virus event withdraws the request for good: the players have to vote again. So does an overlay that holds the
    // game, which a higher speed would set going behind it.
    run = run && CanRun() && TimeScaler::instance->_timeScale > 0;
    if (run != running && Time::now() - lastChange > minChangeInterval)
        ChangeSpeed(run);
    if (run) {
        fwdTimer += Time::unscaledDelta();
        onFastForwardPresedDelegate(fwdTimer);
    }
}

void FastForwardHandler::OnDestroyed()
{
    if (ServerInputManager::instance)
        ServerInputManager::instance->onPlayerAllAtOnce.UnsubscribeAll(this);
    // When the host ends, the services may have gone first.
    if (running && TimeScaler::instance)
        SetGameSpeed(false);
}

bool FastForwardHandler::CanRun() const
{
    return !gameState->virusInGameManager->AnyVirusOnState<VirusEventState>();
}

void FastForwardHandler::ChangeSpeed(bool faster)
{
    running = faster;
    lastChange = Time::now();
    SetGameSpeed(faster);
    gameState->levelCommon->zupletsLevel->levelCamera()->vhsPostProcess->SetEnabled(faster);
    if (!faster)
        fwdTimer = 0;
}

void FastForwardHandler::SetGameSpeed(bool faster)
{
    TimeScaler::instance->_x2 = faster;
    if (const auto audio = MainSystem::audioManager())
        audio->SetGeneralPitch(faster ? 2 : 1);
}
