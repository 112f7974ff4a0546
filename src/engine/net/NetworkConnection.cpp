/*
 * Wraps one ENet peer of the server: it frames outgoing messages, refuses them when too much is
 * waiting, and closes the peer in order. `Send` only queues, and the bytes leave when the host is
 * flushed or serviced. The peer belongs to the host, so the pointer is tested before use.
 */
#include "engine/net/NetworkConnection.h"

#include "engine/net/NetworkClock.h"

#include <enet/enet.h>

namespace {

constexpr std::size_t kMaxQueuedPieces = 1024;
constexpr unsigned kFragmentOverhead = sizeof(ENetProtocolHeader) + sizeof(ENetProtocolSendFragment);

// Writes size and id, low byte first, then the payload: id 40 with the bytes 7 and 8 becomes 2 0
// 40 0 7 8.
std::vector<std::uint8_t> Frame(std::int16_t messageId, std::span<const std::uint8_t> payload)
{
    std::vector<std::uint8_t> frame;
    for (const auto word : {static_cast<std::uint16_t>(payload.size()), static_cast<std::uint16_t>(messageId)}) {
        frame.push_back(static_cast<std::uint8_t>(word));
        frame.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

}  // namespace

NetworkConnection::NetworkConnection(int connectionId, ENetPeer& client, const ConnectionConfig& config)
    : peer(&client), number(connectionId),
      reliableChannel(static_cast<std::uint8_t>(
          std::ranges::find(config.channels, ChannelKind::ReliableFragmentedSequenced) - config.channels.begin())),
      fragmentSize(config.fragmentSize)
{
    peer->mtu = std::min(peer->mtu, config.packetSize);
    enet_peer_ping_interval(peer, config.pingTimeout);
    enet_peer_timeout(peer, 0, config.disconnectTimeout, config.disconnectTimeout);
}

bool NetworkConnection::Send(std::int16_t messageId, std::span<const std::uint8_t> payload)
{
    // The frame holds the size in 16 bits, so 65535 bytes is the largest payload.
    if (!isOpen() || payload.size() > UINT16_MAX || enet_list_size(&peer->outgoingCommands) > kMaxQueuedPieces)
        return false;
    const std::vector<std::uint8_t> frame = Frame(messageId, payload);
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet)
        return false;

    // ENet has no fragment size of its own: it cuts a message to the packet size of the moment.
    const enet_uint32 packetSize = std::exchange(peer->mtu, std::min(peer->mtu, fragmentSize + kFragmentOverhead));
    // ENet owns the packet only after a success; otherwise it has to be destroyed here.
    const bool isQueued = enet_peer_send(peer, reliableChannel, packet) == 0;
    peer->mtu = packetSize;
    if (!isQueued)
        enet_packet_destroy(packet);
    return isQueued;
}

void NetworkConnection::FlushChannels()
{
    // A closing connection may still flush. This sends for the whole host, not just this client.
    if (!peer)
        return;
    SyncNetworkClock();
    enet_host_flush(peer->host);
}

void NetworkConnection::Disconnect()
{
    // One that the client has closed already has only its notice to come, which ENet would drop.
    if (isOpen() && peer->state == ENET_PEER_STATE_CONNECTED)
        enet_peer_disconnect_later(peer, 0);
    // `isOpen` is false from here on, but the peer stays until ENet reports the end.
    isClosing = true;
}

void NetworkConnection::Dispose()
{
    // Also silences the notice when `Disconnect` was called earlier.
    isDisposed = true;
    Disconnect();
}
