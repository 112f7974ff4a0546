#pragma once

#include "engine/net/ConnectionConfig.h"

#include <cstdint>
#include <span>

struct _ENetPeer;

/// One client of the `NetworkServer`. It may be kept after it has closed, and then does nothing.
class NetworkConnection {
public:
    NetworkConnection(int connectionId, _ENetPeer& client, const ConnectionConfig& config);
    NetworkConnection(const NetworkConnection&) = delete;

    /// Never given to another connection.
    int id() const { return number; }
    bool isOpen() const { return peer && !isClosing; }

    /// Queues a message on the first reliable channel. False when the connection is closed, the payload does not fit a
    /// message, or the client has stopped taking what it is sent.
    bool Send(std::int16_t messageId, std::span<const std::uint8_t> payload);
    /// Sends what is queued now, and not at the end of the frame.
    void FlushChannels();
    /// Hears nothing more, and closes once everything that was sent has arrived.
    void Disconnect();
    /// `Disconnect`, without the server's notice when it is done.
    void Dispose();

private:
    friend class NetworkServer;

    _ENetPeer* peer;  // null once the server has let go of it
    int number;
    std::uint8_t reliableChannel;
    unsigned fragmentSize;
    bool isClosing = false;
    bool isDisposed = false;
};
