#pragma once

#include "engine/scene/Component.h"

class ConnectionsWaiter;
class ServerStates;

/// A phase of the host. Its object is active while it is the current one, and with it its waiter and its receivers.
class ServerState : public Component {
public:
    static void Describe(Fields<ServerState>& fields);

    virtual void Enable() { object().SetActive(true); }
    /// Sends every controller this phase's screen again.
    virtual void SendState() {}

    Ref<ServerStates> serverStates;
    Ref<ConnectionsWaiter> connectionWaiter;
};
