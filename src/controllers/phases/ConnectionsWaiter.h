#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class ConnectionHandler;
class ServerInputManager;
class ServerState;
class ServerStates;

/// One phase's policy for controllers that join, drop and come back, and the screen that it shows them.
/// The same waiters serve every controller path.
class ConnectionsWaiter : public Component {
public:
    static void Describe(Fields<ConnectionsWaiter>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    virtual void OnNewDeviceConnected(const DevicePtr&) {}
    virtual void OnDeviceDisconnected(const DevicePtr&) {}
    virtual void OnDeviceReconnected(const DevicePtr& device);
    virtual void SendState() {}
    virtual void CheckHideHostDiscoveryServer();

    /// Queues a late joiner, or turns it away when no seat is free.
    void CheckSpot(const DevicePtr& device);

protected:
    ServerStates& states() const;
    ServerInputManager& hub() const;

    /// Makes a player of a newcomer, or turns it away and gives false.
    bool Admit(const DevicePtr& device);
    /// False when the player had no seat to give up.
    bool Unseat(const DevicePtr& device);

private:
    Ref<ServerState> serverState;
    Ref<ConnectionHandler> connectionHandler;
};
