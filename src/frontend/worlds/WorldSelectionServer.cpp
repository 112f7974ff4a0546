/*
 * Turns what the master does on the world selection into calls on `WorldSelectionScreens`, which
 * holds the browsed world and the level, and has `ZupletsMenu` send the new state or change the
 * menu. It keeps no selection of its own, so `CurrentWorld`, `CurrentLevel` and `GetState` read
 * through to the screens each time.
 */
#include "frontend/worlds/WorldSelectionServer.h"

#include "controllers/ServerInputManager.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/worlds/WorldSelectionScreens.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

#include <nlohmann/json.hpp>

void WorldSelectionServer::Describe(Fields<WorldSelectionServer>& fields)
{
    fields.Add("zupletsMenu", &WorldSelectionServer::zupletsMenu);
    fields.Add("worldSelectionScreens", &WorldSelectionServer::worldSelectionScreens);
    fields.Add("backSfx", &WorldSelectionServer::backSfx);
    fields.Operation("WorldSelected", &WorldSelectionServer::WorldSelected);
}

void WorldSelectionServer::OnCreate()
{
    worldSelectionScreens->SetActiveScreen(0);
}

void WorldSelectionServer::OnActivate()
{
    zupletsMenu->SendState();
}

void WorldSelectionServer::OnOptionSelected(const MsgOptionSelected& msg)
{
    // A click leaves `msg.option` unread and confirms the world that was browsed to before.
    if (msg.clicked)
        return WorldSelected();
    worldSelectionScreens->SetActiveScreen(msg.option);
    // Sent for a locked world as well, since `GetState` reports the browsed index and whether it
    // is open.
    zupletsMenu->SendState();
}

void WorldSelectionServer::WorldSelected()
{
    // A refused choice changes nothing here; the current state is sent again instead.
    if (isUnlocked() && CurrentWorld()->HasLevel(CurrentLevel()))
        zupletsMenu->WorldSelected();
    else
        zupletsMenu->SendState();
}

void WorldSelectionServer::OnBack(const DevicePtr& device)
{
    if (!ServerInputManager::instance->IsMaster(*device))
        return;
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(backSfx);
    zupletsMenu->BackToMenu();
}

void WorldSelectionServer::OnLevelSelected(int index)
{
    worldSelectionScreens->OnLevelSelected(index);
}

void WorldSelectionServer::OnDeviceDisconnected(const DevicePtr& device)
{
    // When the master drops out, the mark goes back to the first level, while the browsed world
    // stays as it was.
    if (ServerInputManager::instance->IsMaster(*device))
        OnLevelSelected(0);
}

std::shared_ptr<WorldServer> WorldSelectionServer::CurrentWorld() const
{
    return worldSelectionScreens->CurrentWorld();
}

int WorldSelectionServer::CurrentLevel() const
{
    return worldSelectionScreens->CurrentLevel();
}

bool WorldSelectionServer::isUnlocked() const
{
    return GameProgression::instance->IsWorldUnlocked(*CurrentWorld()->worldBase);
}

Json WorldSelectionServer::GetState()
{
    // Stays a JSON null while this screen is inactive. The key is sent all the same, and the
    // worlds are not looked up.
    Json buttons;
    if (object().activeSelf()) {
        buttons = {{"index", worldSelectionScreens->browsedIndex()},
                   {"unlocked", isUnlocked()},
                   {"seedsToUnlock", CurrentWorld()->worldBase->seedsToUnlock},
                   {"world", worldSelectionScreens->GetState()}};
    }
    return {{"worldSelectionButtons", buttons}};
}
