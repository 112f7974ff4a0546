/*
 * Stops a level while its pause menu is active and passes restart and menu requests on to the
 * ZupletsPause overlay. One flag lets a single accepted request through until the menu closes and
 * sets it again. A restart also needs enough players present; without them a notice appears, which
 * goes away once the count suffices.
 */
#include "frontend/overlays/PauseScreen.h"

#include "controllers/ServerInputManager.h"
#include "frontend/overlays/ZupletsPause.h"
#include "frontend/widgets/SelectableUIElement.h"

#include <nlohmann/json.hpp>

namespace {

bool HasEnoughPlayers()
{
    return ServerInputManager::instance->numPresent() >= ServerInputManager::k_MinPlayersToStart;
}

}  // namespace

void PauseScreen::Describe(Fields<PauseScreen>& fields)
{
    fields.Add("zupletsPause", &PauseScreen::zupletsPause);
    fields.Add("notEnoughPlayers", &PauseScreen::notEnoughPlayers);
    fields.Add("selectableUIElements", &PauseScreen::selectableUIElements);
    fields.Add("selectedOption", &PauseScreen::selectedOption);
    fields.Operation("RestartLevel", &PauseScreen::RestartLevel);
    fields.Operation("GoToMenu", &PauseScreen::GoToMenu);
    fields.Operation("SetSelected", &PauseScreen::SetSelected);
}

void PauseScreen::OnActivate()
{
    zupletsPause->Pause();
}

void PauseScreen::OnDeactivate()
{
    active = true;
    notEnoughPlayers->SetActive(false);
    zupletsPause->Resume();
}

void PauseScreen::Show()
{
    object().SetActive(true);
    SimplePauseScreen::SendStateToMaster();
}

void PauseScreen::RestartLevel()
{
    if (!active)
        return;
    // A refused restart leaves active set, so the player can try again or go to the menu instead.
    if (!HasEnoughPlayers())
        return notEnoughPlayers->SetActive(true);
    active = false;
    zupletsPause->RemoveDisconnectionsAndRestartLevel();
}

void PauseScreen::GoToMenu()
{
    if (std::exchange(active, false))
        zupletsPause->RemoveDisconnectionsAndGoToMenu();
}

// While the game is paused its phases hear of a phone that comes back only when the pause ends, so the notice
// looks for itself.
void PauseScreen::OnFrame()
{
    if (notEnoughPlayers->activeSelf() && HasEnoughPlayers())
        notEnoughPlayers->SetActive(false);
}

void PauseScreen::OnDeviceReconnected(const DevicePtr&)
{
    // ZupletsPause also calls this when a device is queued or dequeued, so the count is checked
    // afresh.
    if (HasEnoughPlayers())
        notEnoughPlayers->SetActive(false);
}

void PauseScreen::SetSelected(int selected)
{
    // The old entry is cleared first, so choosing the same one again leaves it selected.
    selectableUIElements.at(selectedOption)->Unselected();
    selectableUIElements.at(selected)->Selected();
    selectedOption = selected;
}

Json PauseScreen::GetState()
{
    return {{"continue", true}, {"restart", true}, {"sound", true}, {"exit", true}};
}
