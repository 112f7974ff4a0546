/*
 * Turns the link's reports of phones coming, going and talking into changes of the hub's tables. A
 * phone that connects is looked up by its uid, and then becomes a new player, gets its old session
 * back or is turned away. After a join or a return the master is settled again and the current
 * phase sends its state. Messages pass through to the server states unread.
 */
#include "controllers/web/AirConsoleConnectionHandler.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/protocol/ScreenMessages.h"
#include "controllers/web/AirConsoleDeviceConnection.h"
#include "controllers/web/AirConsoleServerStates.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "phonelink/Client.h"

#include <nlohmann/json.hpp>

namespace {

// The tables are keyed by uid while the link reports a departure by device id, so this goes
// through their values. Null means that the id has no session, as with a phone that was turned
// away.
DevicePtr FindByDeviceId(const ServerInputManager& hub, int deviceId)
{
    for (const DeviceTable* table : {&hub.deviceConnections, &hub.queuedConnections, &hub.profilingConnections}) {
        for (const auto& [key, device] : *table)
            if (device->id == deviceId)
                return device;
    }
    return nullptr;
}

/// `isPlaying` tells the page that the seat is its own player's, held by another tab of the same phone, and not that
/// the game is full. Only the page reads it; the record itself stays as other controllers know it.
void TurnAway(int deviceId, bool isPlaying)
{
    Json refusal = WriteJson(MsgEvtNotAllowedConnection());
    if (isPlaying)
        refusal["playing"] = true;
    Engine::Get<phonelink::Client>().Message(deviceId, refusal);
    // Its page calls again by itself, and meanwhile the socket must not keep a place.
    Engine::Get<phonelink::Client>().HangUpSoon(deviceId);
    if (const auto overlay = SimplePauseScreen::instance)
        overlay->OnDeviceTurnedAway();
}

}  // namespace

void AirConsoleConnectionHandler::Describe(Fields<AirConsoleConnectionHandler>& fields)
{
    fields.Add("serverStates", &AirConsoleConnectionHandler::serverStates);
}

void AirConsoleConnectionHandler::OnCreate()
{
    auto& link = Engine::Get<phonelink::Client>();
    link.onConnect.Subscribe(this, &AirConsoleConnectionHandler::OnConnect);
    link.onDisconnect.Subscribe(this, &AirConsoleConnectionHandler::DisconnectDevice);
    link.onMessage.Subscribe(this, &AirConsoleConnectionHandler::OnMessage);
}

void AirConsoleConnectionHandler::OnConnect(int device_id)
{
    auto& link = Engine::Get<phonelink::Client>();
    const std::string uid = link.GetUID(device_id);
    const bool isPlayer = hub().deviceConnections.contains(uid);
    const bool isLate = hub().queuedConnections.contains(uid) || hub().profilingConnections.contains(uid);
    const std::optional<int> freeSlot = hub().firstFreeSlot();

    // A new uid with a free slot joins. A known player who is not connected returns, even when no
    // slot is free. A second tab of a connected player is refused with isPlaying true, and a
    // stranger to a full game with false.
    if (!isPlayer && !isLate && freeSlot)
        ConnectDevice(uid, device_id, *freeSlot);
    else if (isPlayer && !hub().connectedDevices.contains(uid))
        ReconnectDevice(uid, device_id);
    else
        TurnAway(device_id, isPlayer || isLate);
}

void AirConsoleConnectionHandler::ConnectDevice(const std::string& uid, int id, int playerIndex)
{
    if (hub().numActivePlayers() >= ServerInputManager::k_MaxPlayers)
        return;
    const auto device = std::make_shared<AirConsoleDeviceConnection>(playerIndex, uid, id, hub().defaultAvatar);
    // This needs a session that a shared_ptr already owns, because the download's callback is tied
    // to it by weak_from_this.
    device->GetTexture(id);
    // The uid was in none of the tables until now, so the questions below get their answer from
    // where this call puts the session.
    OnNewDeviceConnected(device);

    // The link has told all there is to know, so a late joiner need not wait for a profile.
    if (hub().IsOnline(*device))
        hub().OnPlayerProfileEvent(device);
    else if (hub().profilingConnections.contains(uid))
        serverStates->QueuedConnectionReady(device);
    RefreshMasterAndScreens();
}

void AirConsoleConnectionHandler::ReconnectDevice(const std::string& uid, int deviceId)
{
    // Throws for an unknown uid, so this may be called only once the uid has been found in
    // deviceConnections.
    const DevicePtr device = hub().deviceConnections.at(uid);
    // Send addresses the phone by this id, so it has to be replaced before the player index goes
    // out.
    device->id = deviceId;
    hub().connectedDevices[device->connectionID()] = device;
    device->SendPlayerIndex();
    OnDeviceReconnected(device);
    RefreshMasterAndScreens();
}

void AirConsoleConnectionHandler::DisconnectDevice(int deviceId)
{
    const DevicePtr device = FindByDeviceId(hub(), deviceId);
    if (!device)
        return;
    // The erase counts what it removed, so a departure is announced only for a session that was
    // connected, and a repeated report announces nothing. OnConnect takes a uid that is still in
    // deviceConnections but no longer here for a returning player.
    if (hub().connectedDevices.erase(device->connectionID()) > 0)
        OnDeviceDisconnected(device);
    serverStates->DequeueConnection(device);
}

void AirConsoleConnectionHandler::OnMessage(int fromDeviceID, const Json& data)
{
    serverStates->OnMessage(fromDeviceID, data);
}

void AirConsoleConnectionHandler::RefreshMasterAndScreens()
{
    // The master comes first, so that the state sent next can already go by the new choice.
    hub().ReassignMaster();
    serverStates->currentState->SendState();
}

ServerInputManager& AirConsoleConnectionHandler::hub() const
{
    return *serverStates->serverInputManager;
}
