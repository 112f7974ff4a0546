/*
 * Gives the rest of the level static access to its shared objects and passes level events on to
 * the UI, the controls, the level and the session. `Init` starts everything in a fixed order and
 * then announces the start; the finishing methods do their own work first and raise their event
 * last. Device events from `ServerInputManager` go straight through to the UI.
 */
#include "level/LevelCommon.h"

#include "controllers/ServerInputManager.h"
#include "creatures/paths/PathManager.h"
#include "creatures/paths/PathMapper.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"
#include "level/GameState.h"
#include "level/ZupletsLevel.h"
#include "level/hud/UI.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "progression/PropItemsUnlockProbabilityChain.h"
#include "traps/controls/LevelControls.h"

void LevelCommon::Describe(Fields<LevelCommon>& fields)
{
    fields.Add("_gameState", &LevelCommon::_gameState);
    fields.Add("_pathManager", &LevelCommon::_pathManager);
    fields.Add("_pathMapper", &LevelCommon::_pathMapper);
    fields.Add("UI", &LevelCommon::UI);
    fields.Add("levelControls", &LevelCommon::levelControls);
    fields.Add("_propItemsProbChain", &LevelCommon::_propItemsProbChain);
}

Ref<LevelCommon> LevelCommon::Get()
{
    // Searches the scenes only while no instance is known, which lets callers come before `Init`.
    // If nothing is found the result is empty, and the next call searches again.
    if (!instance)
        instance = Scenes::Find<LevelCommon>();
    return instance;
}

Ref<GameState> LevelCommon::gameState()
{
    // `Get` fills `instance` before the right-hand side reads it, so the order within this
    // expression matters. The accessors below work the same way.
    return Get() ? instance->_gameState : nullptr;
}

Ref<PathManager> LevelCommon::pathManager()
{
    return Get() ? instance->_pathManager : nullptr;
}

Ref<PathMapper> LevelCommon::pathMapper()
{
    return Get() ? instance->_pathMapper : nullptr;
}

std::shared_ptr<PropItemsUnlockProbabilityChain> LevelCommon::propItemsProbChain()
{
    return Get() ? instance->_propItemsProbChain : nullptr;
}

Ref<PlayingSubstate> LevelCommon::playingSubstate()
{
    const Ref<GameState> state = gameState();
    return state ? state->gameSubstates->playingSubstate : nullptr;
}

Ref<GameSubstate> LevelCommon::currentSubstate()
{
    const Ref<GameState> state = gameState();
    // Empty in two cases: there is no level, or no substate has been entered yet. Callers have to
    // check for both.
    return state ? state->gameSubstates->currentSubstate : nullptr;
}

Ref<ZupletsLevel> LevelCommon::getLevel() const
{
    // Falls back to the parents until `Init` has stored the level, so it also works earlier.
    return zupletsLevel ? zupletsLevel : GetComponentInParents<ZupletsLevel>();
}

void LevelCommon::Init()
{
    // Set first, so that whatever the steps below call can reach this object through `Get` without
    // a search.
    instance = this;
    zupletsLevel = getLevel();

    ServerInputManager& hub = *ServerInputManager::instance;
    hub.onDeviceInfo.Subscribe(this, &LevelCommon::OnDeviceConnected);
    hub.onDeviceDisconnected.Subscribe(this, &LevelCommon::OnDeviceDisconnected);
    hub.onDeviceReconnected.Subscribe(this, &LevelCommon::OnDeviceReconnected);
    hub.onPlayerProfile.Subscribe(this, &LevelCommon::OnPlayerProfile);
    hub.onPlayerReadyToPlay.Subscribe(this, &LevelCommon::OnPlayerReadyToPlay);

    // The game state comes after the controls and the UI because its `Init` already enters the
    // first substate.
    levelControls->Init();
    UI->Init();
    _gameState->Init();
    OnStartGame();
    // Devices that are in the hub's list by now go through the same handler as later arrivals.
    // This waits until the UI has been initialised and told of the start, and `onLevelStart`
    // follows once they are all in.
    for (const DevicePtr& device : hub.deviceConnectionsList())
        OnDeviceConnected(device);
    (*onLevelStart)();
}

void LevelCommon::OnStartGame()
{
    ServerInputManager::instance->LevelStarted(*levelControls);
    UI->LevelStarted();
}

void LevelCommon::InitialCameraTravelingDone()
{
    UI->InitialCameraTravelingDone();
}

void LevelCommon::Pause()
{
    // Needs a current substate, so pausing is possible only once `_gameState` has been
    // initialised.
    currentSubstate()->TimeFasterEvent(false);
    levelControls->Pause();
    UI->Pause();
}

void LevelCommon::OnPowerUpAddTime(Character& character, float addT)
{
    UI->OnPowerUpAddTime(character, addT);
}

void LevelCommon::OnPowerUpExtraLife(Character& character, Character& resurrected)
{
    UI->OnPowerUpExtraLife(character, resurrected);
}

void LevelCommon::OnZupletDead(ZupletPS4& zuplet)
{
    UI->OnZupletDead(zuplet);
}

// `WiningLevel` ends with this call, whereas `LosingLevel` does not make it. Subscribers hear of
// it after the controls are off and both the UI and the level have been told.
void LevelCommon::PrepareSceneToFinishLevel()
{
    levelControls->object().SetActive(false);
    UI->PrepareSceneToFinishLevel();
    zupletsLevel->FinishingLevel();
    (*onLevelPreparedToFinish)();
}

void LevelCommon::WiningLevel(Ref<ZupletPS4> lastZuplet)
{
    // Without a main camera the confetti is left out and the win goes on.
    if (const Ref<Camera> camera = Camera::main())
        MainSystem::effectsManager()->LaunchEffect("Confeti_curtain", {.transform = camera->object()});
    // The level learns of the win before `PrepareSceneToFinishLevel` tells it that it is
    // finishing.
    zupletsLevel->WiningLevel(lastZuplet);
    PrepareSceneToFinishLevel();
}

void LevelCommon::LosingLevel(Ref<SceneObject> lastZupletTrans)
{
    zupletsLevel->LosingLevel(lastZupletTrans);
}

void LevelCommon::LevelFinished(bool playerWon)
{
    zupletsLevel->LevelFinished(playerWon);
    UI->LevelFinished(playerWon);
    // The session is closed before `onLevelEnd` is raised, so subscribers see it as already
    // finished.
    GameSession::instance->LevelFinished();
    (*onLevelEnd)(playerWon);
}

void LevelCommon::OnDeviceConnected(const DevicePtr& device)
{
    UI->OnDeviceConnected(device);
}

void LevelCommon::OnDeviceDisconnected(const DevicePtr& device)
{
    UI->OnDeviceDisconnected(device);
}

void LevelCommon::OnDeviceReconnected(const DevicePtr& device)
{
    UI->OnDeviceReconnected(device);
}

void LevelCommon::OnPlayerProfile(const DevicePtr& device)
{
    UI->OnPlayerProfile(device);
}

void LevelCommon::OnPlayerReadyToPlay(const DevicePtr& device)
{
    UI->OnPlayerReadyToPlay(device);
}
