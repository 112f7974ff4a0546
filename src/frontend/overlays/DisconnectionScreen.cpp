/*
 * Pauses the game when it is activated and resumes it when it is deactivated. It ends in one of
 * three ways: the last missing phone returns, the party continues without it, or the party goes to
 * the menu. Device events keep the list of missing phones, their cards and the votes in step, and
 * activeInput lets one decision through per activation.
 */
#include "frontend/overlays/DisconnectionScreen.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ConnectionsWaiter.h"
#include "controllers/phases/ServerStates.h"
#include "frontend/overlays/NDisconnectionNotification.h"
#include "frontend/overlays/VotingPlayers.h"
#include "frontend/overlays/WaitingPlayerNotification.h"
#include "frontend/overlays/ZupletsPause.h"
#include "progression/GameSession.h"

void DisconnectionScreen::Describe(Fields<DisconnectionScreen>& fields)
{
    fields.Add("zupletsPause", &DisconnectionScreen::zupletsPause);
    fields.Add("nDisconnectionNotifications", &DisconnectionScreen::nDisconnectionNotifications);
    fields.Add("waitingPlayerNotificationTemplate", &DisconnectionScreen::waitingPlayerNotificationTemplate);
    fields.Add("votingPlayers", &DisconnectionScreen::votingPlayers);
    fields.Operation("ContinueClicked", &DisconnectionScreen::ContinueClicked);
    fields.Operation("GoToMenuClicked", &DisconnectionScreen::GoToMenuClicked);
}

void DisconnectionScreen::OnActivate()
{
    zupletsPause->Pause();
    ShowDisconnections();
    votingPlayers->Reset();
    activeInput = true;
    ServerInputManager::instance->onPlayerVoted.Subscribe(this, &DisconnectionScreen::OnPlayerVoted);
}

void DisconnectionScreen::OnDeactivate()
{
    activeInput = false;
    // The input manager may already be gone, and the game must still be resumed below.
    if (const auto input = ServerInputManager::instance)
        input->onPlayerVoted.UnsubscribeAll(this);
    zupletsPause->Resume();
}

void DisconnectionScreen::OnDeviceDisconnected(const DevicePtr& device)
{
    ServerInputManager::instance->ClearReadyFlags();
    GetWaitingPlayerNotification(*device).SetProfile(device);
    // Compared by uid, so a phone that is reported twice takes one place in the layout.
    if (std::ranges::count(disconnectedDevices, device->uid, &DeviceConnection::uid) == 0)
        disconnectedDevices.push_back(device);
    ShowDisconnections();
    votingPlayers->OnDeviceDisconnected(device);
}

void DisconnectionScreen::OnDeviceReconnected(const DevicePtr& device)
{
    GetWaitingPlayerNotification(*device).DeviceConnected();
    votingPlayers->OnDeviceReconnected(device);
    // Removed before ShowDisconnections and isWaiting, which both read the list. With two missing,
    // the first return leaves a layout of one card; the second empties the list and closes the
    // screen.
    std::erase_if(disconnectedDevices, [&](const DevicePtr& missing) { return missing->uid == device->uid; });
    ShowDisconnections();
    if (isWaiting())
        return;
    // Deactivation resumes the game, and only then does the waiter send its state.
    object().SetActive(false);
    ServerInputManager::instance->states->currentState->connectionWaiter->SendState();
}

void DisconnectionScreen::OnPlayerVoted(const DevicePtr& device)
{
    votingPlayers->OnPlayerVoted(device);
}

void DisconnectionScreen::OnPlayerProfile(const DevicePtr& device)
{
    votingPlayers->OnPlayerProfile(device);
}

void DisconnectionScreen::ContinueClicked()
{
    const ServerInputManager& input = *ServerInputManager::instance;
    if (!activeInput || input.numPresent() < ServerInputManager::k_MinPlayersToStart)
        return;
    // Spent before acting, so a second click on either button does nothing until the screen is
    // activated again.
    activeInput = false;
    // The controls were dealt among the old party, so a level that is under way starts over. One that has been won
    // stays won: its cinematic plays out, and the party goes on from the result.
    if (input.states->currentState == input.states->playing && !GameSession::instance->isWinKept)
        return zupletsPause->RemoveDisconnectionsAndRestartLevel();
    object().SetActive(false);
    zupletsPause->RemoveDisconnectionsAndContinue();
}

void DisconnectionScreen::GoToMenuClicked()
{
    if (std::exchange(activeInput, false))
        zupletsPause->RemoveDisconnectionsAndGoToMenu();
}

void DisconnectionScreen::ShowDisconnections()
{
    for (const auto& [uid, card] : waitingPlayerNotifications)
        card->object().SetActive(false);
    for (int i = 0; i < std::ssize(disconnectedDevices); ++i) {
        // Two missing phones use the layout at index 1, with cards at places 0 and 1. The loop
        // does not run for an empty list, so size() - 1 cannot wrap round; at() throws when more
        // are missing than there are layouts.
        const auto& layout = nDisconnectionNotifications.at(disconnectedDevices.size() - 1);
        layout->Place(GetWaitingPlayerNotification(*disconnectedDevices[i]).object(), i);
    }
}

WaitingPlayerNotification& DisconnectionScreen::GetWaitingPlayerNotification(const DeviceConnection& device)
{
    // An unknown uid gets an empty entry here, which is filled below; later calls for that uid
    // reuse the card.
    Ref<WaitingPlayerNotification>& card = waitingPlayerNotifications[device.uid];
    if (!card)
        card = Instantiate(waitingPlayerNotificationTemplate, object())->GetComponent<WaitingPlayerNotification>();
    return *card;
}
