#pragma once

#include <cstdint>
#include <memory>
#include <span>

class NetworkConnection;

/// One message from a client of the `NetworkServer`. Its payload lasts only while the handler runs.
struct NetworkMessage {
    // The server's own notices, which no client can send.
    static constexpr std::int16_t kConnected = 32;
    static constexpr std::int16_t kDisconnected = 33;

    std::shared_ptr<NetworkConnection> connection;
    int channelId = 0;
    std::int16_t id = 0;
    std::span<const std::uint8_t> payload;
};
