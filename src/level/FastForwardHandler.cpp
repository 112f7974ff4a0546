#include "level/FastForwardHandler.h"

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

void FastForwardHandler::OnFrame()
{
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
