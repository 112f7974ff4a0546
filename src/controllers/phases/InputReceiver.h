#pragma once

#include "engine/scene/Component.h"

class ServerInputManager;
class ServerState;

/// Turns some of what controllers send during one phase into events of the input hub.
class InputReceiver : public Component {
public:
    static void Describe(Fields<InputReceiver>& fields);

protected:
    ServerInputManager& hub() const;

    Ref<ServerState> serverState;
};
