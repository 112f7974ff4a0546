#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Makes the sessions of one controller path, and tells the current phase's waiter who comes and goes.
class ConnectionHandler : public Component {
public:
    using OnDeviceConnectionEvent = Event<const DevicePtr&>;

    /// The session has the first free seat's index, and is in none of the hub's tables yet.
    void OnNewDeviceConnected(const DevicePtr& device) { onNewDeviceConnected(device); }
    /// It has already been taken off the online devices.
    void OnDeviceDisconnected(const DevicePtr& device) { onDeviceDisconnected(device); }
    /// It is online again under its new device id, and has been sent its seat.
    void OnDeviceReconnected(const DevicePtr& device) { onDeviceReconnected(device); }

    OnDeviceConnectionEvent onNewDeviceConnected;
    OnDeviceConnectionEvent onDeviceDisconnected;
    OnDeviceConnectionEvent onDeviceReconnected;
};
