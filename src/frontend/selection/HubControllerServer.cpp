/*
 * Passes news about a seat down to its card. The server picks the card by playerIndex, the card
 * swaps its waiting sign for the connection part, and that part hands colour and profile to the
 * player data. Activation sets all cards to waiting and fills them again from the present
 * connections, so changes made in the meantime are picked up.
 */
#include "frontend/selection/HubControllerServer.h"

#include "controllers/ServerInputManager.h"
#include "frontend/selection/ConnectedPlayerData.h"
#include "frontend/selection/Editing.h"

void ConnectionInfo::Describe(Fields<ConnectionInfo>& fields)
{
    fields.Add("connectingPlayerInfo", &ConnectionInfo::connectingPlayerInfo);
    fields.Add("connectedPlayerData", &ConnectionInfo::connectedPlayerData);
}

void ConnectionInfo::OnDeviceInfo(const DevicePtr& device)
{
    connectedPlayerData->OnDeviceInfo(device);
    // This part comes on at once, but the player data inside has just hidden itself and stays
    // hidden until SetProfile.
    object().SetActive(true);
}

void ConnectionInfo::SetProfile(const PlayerProfile& profile)
{
    connectedPlayerData->SetProfile(profile);
}

void ConnectedPlayerInfo::Describe(Fields<ConnectedPlayerInfo>& fields)
{
    fields.Add("waitingInfo", &ConnectedPlayerInfo::waitingInfo);
    fields.Add("connectionInfo", &ConnectedPlayerInfo::connectionInfo);
    fields.Add("editing", &ConnectedPlayerInfo::editing);
}

void ConnectedPlayerInfo::OnDeviceInfo(const DevicePtr& device)
{
    waitingInfo->SetActive(false);
    connectionInfo->OnDeviceInfo(device);
}

void ConnectedPlayerInfo::DeviceDisconnected()
{
    waitingInfo->SetActive(true);
    connectionInfo->object().SetActive(false);
    ShowCursor(false);
}

void ConnectedPlayerInfo::ShowCursor(bool show)
{
    editing->object().SetActive(show);
}

void HubControllerServer::Describe(Fields<HubControllerServer>& fields)
{
    fields.Add("connectedPlayersInfo", &HubControllerServer::connectedPlayersInfo);
}

void HubControllerServer::OnActivate()
{
    for (const auto& card : connectedPlayersInfo)
        card->DeviceDisconnected();
    for (const DevicePtr& device : ServerInputManager::instance->sortedConnections) {
        if (device) {
            // Device info has to go first: it hides the player data that the profile then shows.
            OnDeviceInfo(device);
            OnPlayerProfile(device);
        }
    }
}

void HubControllerServer::OnPlayerProfile(const DevicePtr& device)
{
    CardOf(*device).SetProfile(device->playerProfile);
    // A player who has confirmed gets no cursor, even when the profile arrives again.
    CardOf(*device).ShowCursor(!device->ready);
}

void HubControllerServer::OnDeviceDisconnected(const DevicePtr& device)
{
    CardOf(*device).DeviceDisconnected();
    // A departure makes everybody choose again.
    for (const DevicePtr& other : ServerInputManager::instance->sortedConnections) {
        if (other) {
            CardOf(*other).SetProfile(other->playerProfile);
            // Shown whatever ready says, which undoes the hiding done by PlayerSelectedZuplet.
            CardOf(*other).ShowCursor(true);
        }
    }
}
