#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/phases/ServerState.h"

/// A phase of the web path. Each subclass picks the messages that its phase hears; this class itself hears none.
class AirConsoleServerState : public ServerState {
public:
    void SendState() override;
    /// Throws `MalformedMessage`, before anything has changed.
    virtual void OnMessage(const DevicePtr& deviceConnection, const Json& data);

protected:
    static void TogglePause();
};
