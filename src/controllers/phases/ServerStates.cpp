/*
 * Switches the host between phases and moves controllers through the hub's tables. A player goes
 * straight into the seat and connection tables; a late joiner takes a seat too, but passes from
 * the profiling table to the queue. Leaving undoes the matching entries and raises the hub's
 * events. SetState remembers the phase it leaves, which is how a pause finds its way back.
 */
#include "controllers/phases/ServerStates.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/phases/PausedConnectionWaiter.h"
#include "progression/GameSession.h"

void ServerStates::Describe(Fields<ServerStates>& fields)
{
    // previousState has no entry here, since SetState fills it at run time.
    fields.Add("serverInputManager", &ServerStates::serverInputManager);
    fields.Add("currentState", &ServerStates::currentState);
    fields.Add("zupletsIntro", &ServerStates::zupletsIntro);
    fields.Add("zupletsMenuing", &ServerStates::zupletsMenuing);
    fields.Add("selectingZuplets", &ServerStates::selectingZuplets);
    fields.Add("loading", &ServerStates::loading);
    fields.Add("playing", &ServerStates::playing);
    fields.Add("endingLevel", &ServerStates::endingLevel);
    fields.Add("receivingReward", &ServerStates::receivingReward);
    fields.Add("paused", &ServerStates::paused);
    fields.Add("inputAllAtOnceReceiver", &ServerStates::inputAllAtOnceReceiver);
    fields.Add("allowConnectionsInLevel", &ServerStates::allowConnectionsInLevel);
    fields.Add("inputType", &ServerStates::inputType);
}

void ServerStates::SetState(Ref<ServerState> state)
{
    // Setting the current phase again only enables it. Otherwise pausing twice during play would
    // overwrite previousState with paused and lose the way back to play.
    if (state != currentState) {
        previousState = currentState;
        // Needs a current phase, so currentState must be set before the first switch. The old
        // phase goes inactive before the new one is enabled, so their waiters do not listen at the
        // same time.
        currentState->object().SetActive(false);
        currentState = state;
    }
    currentState->Enable();
}

void ServerStates::NewDeviceConnected(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    // The device must carry its seat number already; the tables below are keyed by connection and
    // by uid.
    hub.sortedConnections.at(device->playerIndex) = device;
    hub.connectedDevices[device->connectionID()] = device;
    hub.deviceConnections[device->uid] = device;
    hub.OnDeviceInfoEvent(device);
    device->SendPlayerIndex();
}

void ServerStates::QueueConnection(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    hub.sortedConnections.at(device->playerIndex) = device;
    // A late joiner is absent from deviceConnections and waits here until QueuedConnectionReady.
    hub.profilingConnections[device->connectionID()] = device;
    device->SendPlayerIndex();
    device->SendShowWaitingScreen(false, "IDS_APP_WAITING_TEXT_NEXTLEVEL", "");
    // The joiner takes over the creature that the session has on record for this seat.
    device->selectedZuplet = GameSession::instance->zupletsSelected.at(device->playerIndex);
}

void ServerStates::QueuedConnectionReady(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    hub.queuedConnections[device->connectionID()] = device;
    hub.profilingConnections.erase(device->connectionID());
    hub.OnDeviceQueuedEvent(device);
}

void ServerStates::DequeueConnection(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    // Without this check, a player's drop would empty the seat that the player is to keep.
    if (!hub.IsLateJoiner(*device))
        return;
    hub.sortedConnections.at(device->playerIndex) = nullptr;
    // The device may be in either table, depending on how far it got; erasing a missing key does
    // nothing.
    hub.queuedConnections.erase(device->connectionID());
    hub.profilingConnections.erase(device->connectionID());
    hub.OnDeviceDequeuedEvent(device);
}

void ServerStates::DeviceDisconnected(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    if (!hub.IsPlayer(*device))
        return;
    hub.sortedConnections.at(device->playerIndex) = nullptr;
    hub.deviceConnections.erase(device->uid);
    // The creature is given up before ClientDisconnected tells the hub's listeners.
    GameSession::instance->RemoveSelectedZuplet(*device);
    ClientDisconnected(device);
}

void ServerStates::ClientDisconnected(const DevicePtr& device)
{
    ServerInputManager& hub = *serverInputManager;
    hub.connectedDevices.erase(device->connectionID());
    hub.OnDeviceDisconnectedEvent(device);
    inputAllAtOnceReceiver->OnClientDisconnected(device);
    // A player can hold several roles, and the indicator of each is switched off.
    for (const PlayerGameRole& role : device->roles)
        hub.OnShowPlayerIndicatorsEvent(device, role.controlIndex, false);
    // Those who remain have to confirm again after a departure.
    hub.ClearReadyFlags();
}

void ServerStates::ProcessDisconnections()
{
    // The phase in paused must have a PausedConnectionWaiter as its waiter.
    paused->connectionWaiter.As<PausedConnectionWaiter>()->ProcessDisconnections();
}

void ServerStates::ClearInputAllAtOnce()
{
    inputAllAtOnceReceiver->Clear();
}

void ServerStates::ResetInputAllAtOnce()
{
    inputAllAtOnceReceiver->Reset();
}
