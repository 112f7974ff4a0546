/*
 * Connects a phase's waiter to the connection handler and holds the seating steps that the
 * concrete waiters share. Activation subscribes to three events and deactivation drops them, so a
 * waiter hears the handler just while its phase is active. Derived waiters answer those events
 * with CheckSpot, Admit and Unseat, which reach the hub through the phase and its machine.
 */
#include "controllers/phases/ConnectionsWaiter.h"

#include "controllers/ConnectionHandler.h"
#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"

void ConnectionsWaiter::Describe(Fields<ConnectionsWaiter>& fields)
{
    fields.Add("serverState", &ConnectionsWaiter::serverState);
    fields.Add("connectionHandler", &ConnectionsWaiter::connectionHandler);
}

void ConnectionsWaiter::OnActivate()
{
    connectionHandler->onNewDeviceConnected.Subscribe(this, &ConnectionsWaiter::OnNewDeviceConnected);
    connectionHandler->onDeviceDisconnected.Subscribe(this, &ConnectionsWaiter::OnDeviceDisconnected);
    connectionHandler->onDeviceReconnected.Subscribe(this, &ConnectionsWaiter::OnDeviceReconnected);
}

void ConnectionsWaiter::OnDeactivate()
{
    connectionHandler->onNewDeviceConnected.UnsubscribeAll(this);
    connectionHandler->onDeviceDisconnected.UnsubscribeAll(this);
    connectionHandler->onDeviceReconnected.UnsubscribeAll(this);
}

void ConnectionsWaiter::OnDeviceReconnected(const DevicePtr& device)
{
    // The hub hears of the return first, and the discovery server is looked at after that.
    hub().OnDeviceReconnectedEvent(device);
    CheckHideHostDiscoveryServer();
}

void ConnectionsWaiter::CheckHideHostDiscoveryServer()
{
    states().CheckHideHostDiscoveryServer();
}

void ConnectionsWaiter::CheckSpot(const DevicePtr& device)
{
    // Asks for a free seat, whereas Admit counts active players.
    if (!hub().firstFreeSlot()) {
        device->Kick();
        return;
    }
    states().QueueConnection(device);
    CheckHideHostDiscoveryServer();
}

ServerStates& ConnectionsWaiter::states() const
{
    return *serverState->serverStates;
}

ServerInputManager& ConnectionsWaiter::hub() const
{
    return *states().serverInputManager;
}

bool ConnectionsWaiter::Admit(const DevicePtr& device)
{
    // At the limit the newcomer is kicked before any hub table is touched.
    if (hub().numActivePlayers() >= ServerInputManager::k_MaxPlayers) {
        device->Kick();
        return false;
    }
    states().NewDeviceConnected(device);
    return true;
}

bool ConnectionsWaiter::Unseat(const DevicePtr& device)
{
    // A reference into the hub's table, so clearing it below empties the seat itself. If the seat
    // is empty or already belongs to another device, nothing changes.
    DevicePtr& seat = hub().sortedConnections.at(device->playerIndex);
    if (seat != device)
        return false;
    hub().deviceConnections.erase(device->uid);
    seat = nullptr;
    return true;
}
