/*
 * Finds out which player sent a message and lets a handler be limited to the master.
 */
#include "controllers/lan/NetworkMessageImplementor.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkDeviceConnection.h"
#include "engine/net/NetworkMessage.h"

NetworkMessageImplementor::Handler NetworkMessageImplementor::MasterOnly(Handler handler)
{
    // The master is looked up for each message, so a change of master takes effect without binding
    // again.
    return {this, [this, handler](const NetworkMessage& message) {
                if (hub().IsMaster(SenderOf(message)))
                    handler(message);
            }};
}

const DeviceConnection& NetworkMessageImplementor::SenderOf(const NetworkMessage& message) const
{
    // `at` throws for a sender who is not online; `NetworkServerState::Dispatch` has already
    // turned those away.
    return *hub().connectedDevices.at(NetworkDeviceConnection::IdOf(*message.connection));
}
