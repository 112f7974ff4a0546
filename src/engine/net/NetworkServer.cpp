/*
 * Accepts ENet clients and turns their packets into calls of the registered handlers. `BeginFrame`
 * services the host and passes events to `OnConnected`, `OnDisconnected` or `OnPacket`, which
 * reach the handlers through `Deliver`; `Flush` sends what the connections have queued. `clients`
 * holds the connections whose peer is still in use, closing ones included. `Configure` has to come
 * before `Listen`, which builds the host from those settings. Handlers run inside `BeginFrame` and
 * may close connections or the whole server, so state has to be tested again after a `Deliver`.
 */
#include "engine/net/NetworkServer.h"

#include "engine/net/NetworkClock.h"
#include "engine/net/NetworkConnection.h"

#include <enet/enet.h>

namespace {

// Size and id, 16 bits each, as `NetworkConnection` writes them. The largest message is thus 4 +
// 65535 = 65539 bytes.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kMaxMessageSize = kHeaderSize + UINT16_MAX;
// What a flood can cost: memory for each client, and time in each frame.
constexpr std::size_t kMaxWaitingBytes = 4 * kMaxMessageSize;
constexpr int kMaxEventsPerFrame = 256;

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // Low byte first: 0x34 0x12 gives 0x1234. The caller has to make sure that both bytes exist.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

/// When it is, it is next due after that many milliseconds.
bool TakeTurn(double& due, unsigned interval)
{
    if (Time::unscaledNow() < due)
        return false;
    // At 2.00 s an interval of 50 makes 2.05 s the next turn; 0 lets every frame through.
    due = Time::unscaledNow() + interval / 1000.0;
    return true;
}

}  // namespace

NetworkServer::NetworkServer() : host(nullptr, enet_host_destroy)
{
    if (enet_initialize() != 0)
        throw std::runtime_error("Could not start ENet");
}

NetworkServer::~NetworkServer()
{
    // Saying goodbye to the clients still needs ENet, so this has to come before
    // `enet_deinitialize`.
    Shutdown();
    enet_deinitialize();
}

void NetworkServer::Reset()
{
    Shutdown();
    handlers.clear();
    Configure({}, 0);
}

void NetworkServer::Configure(ConnectionConfig connectionConfig, int maxConnections)
{
    config = std::move(connectionConfig);
    connectionLimit = maxConnections;
}

bool NetworkServer::Listen(int port, const std::string& address)
{
    // The old server ends first, even when the new port or address is then refused.
    Shutdown();
    ENetAddress local{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (!std::in_range<enet_uint16>(port) ||
        (!address.empty() && enet_address_set_host_ip(&local, address.c_str()) != 0))
        return false;

    // 0 stays 0, which ENet also takes as no limit. With 100000 and a factor of 1.5 the host may
    // send 150000 bytes a second.
    const auto bandwidth =
        static_cast<enet_uint32>(static_cast<float>(config.initialBandwidth) * config.bandwidthPeakFactor);
    host.reset(
        enet_host_create(&local, static_cast<std::size_t>(connectionLimit), config.channels.size(), 0, bandwidth));
    if (!host)
        return false;
    host->mtu = config.packetSize;
    host->maximumPacketSize = kMaxMessageSize;
    host->maximumWaitingData = kMaxWaitingBytes;
    return true;
}

void NetworkServer::DisconnectAll()
{
    // The connections stay in `clients` until ENet reports their end, so frames have to go on
    // running after this.
    for (const auto& connection : connections())
        connection->Disconnect();
}

void NetworkServer::Shutdown()
{
    if (host)
        enet_host_flush(host.get());
    // Emptying `clients` and clearing each peer turns connections kept elsewhere into ones that do
    // nothing. No handler hears of it, as ENet raises no event for this kind of disconnect.
    for (const auto& connection : std::exchange(clients, {})) {
        // Even one that is closing has perhaps not been told yet, and there will be no second try.
        enet_peer_disconnect_now(std::exchange(connection->peer, nullptr), 0);
    }
    // The peers live inside the host, so it goes last.
    host.reset();
}

int NetworkServer::port() const
{
    return host ? host->address.port : 0;
}

std::vector<std::shared_ptr<NetworkConnection>> NetworkServer::connections() const
{
    // A separate list, so that callers can loop over it while `clients` changes.
    std::vector<std::shared_ptr<NetworkConnection>> open;
    std::ranges::copy_if(clients, std::back_inserter(open), &NetworkConnection::isOpen);
    return open;
}

void NetworkServer::RegisterHandler(std::int16_t messageId, NetworkMessageDelegate handler)
{
    handlers[messageId] = std::move(handler);
}

bool NetworkServer::SendToAll(std::int16_t messageId, std::span<const std::uint8_t> payload)
{
    // `&=` still makes each call after a refusal, so one full client does not keep the message
    // from the others. With no clients the result is true.
    bool isTakenByAll = true;
    for (const auto& connection : connections())
        isTakenByAll &= connection->Send(messageId, payload);
    return isTakenByAll;
}

void NetworkServer::BeginFrame()
{
    if (!host || !TakeTurn(nextUpdate, config.minUpdateTimeout))
        return;
    SyncNetworkClock();
    // Servicing with a wait of 0 returns at once, and events beyond the cap are left for the next
    // frame.
    ENetEvent event;
    // A handler may shut the server down.
    for (int i = 0; i < kMaxEventsPerFrame && host && enet_host_service(host.get(), &event, 0) > 0; ++i)
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            OnConnected(event);
        else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            OnDisconnected(event);
        else
            OnPacket(event);
}

void NetworkServer::Flush()
{
    if (!host || !TakeTurn(nextSend, config.sendDelay))
        return;
    SyncNetworkClock();
    enet_host_flush(host.get());
}

void NetworkServer::OnConnected(const ENetEvent& event)
{
    // ENet frees a client's place without an event in some cases, and this is its next user.
    OnDisconnected(event);
    // The notice above may have run a handler that shut the server down, and `event.peer` goes
    // with the host.
    if (!host)
        return;
    const auto connection = std::make_shared<NetworkConnection>(++lastConnectionId, *event.peer, config);
    // Listed before the notice, so that the handler can already reach it through `connections` and
    // `SendToAll`.
    clients.push_back(connection);
    Deliver({connection, 0, NetworkMessage::kConnected, {}});
}

void NetworkServer::OnDisconnected(const ENetEvent& event)
{
    const auto connection = SenderOf(event);
    if (!connection)
        return;
    // Unlisted and closed before the notice, so the handler sees `isOpen` as false. The local
    // shared pointer keeps the connection alive meanwhile.
    std::erase(clients, connection);
    connection->peer = nullptr;
    if (!connection->isDisposed)
        Deliver({connection, 0, NetworkMessage::kDisconnected, {}});
}

void NetworkServer::OnPacket(const ENetEvent& event)
{
    // Frees the packet on every way out. The payloads point into it, which is why they last only
    // as long as the handler runs.
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
    const auto connection = SenderOf(event);
    std::span<const std::uint8_t> rest(packet->data, packet->dataLength);
    // One packet may carry several messages: payloads of 2 and 0 bytes make 6 + 4 = 10 bytes and
    // two rounds. `isOpen` is asked each time, as the last handler may have closed the connection.
    while (connection && connection->isOpen() && rest.size() >= kHeaderSize) {
        const std::size_t size = WordAt(rest, 0);
        const auto id = static_cast<std::int16_t>(WordAt(rest, 2));
        rest = rest.subspan(kHeaderSize);
        // With a size beyond the end, the start of the next message is unknown, so the rest is
        // dropped.
        if (size > rest.size())
            return;
        if (id != NetworkMessage::kConnected && id != NetworkMessage::kDisconnected)
            Deliver({connection, event.channelID, id, rest.first(size)});
        rest = rest.subspan(size);
    }
}

std::shared_ptr<NetworkConnection> NetworkServer::SenderOf(const ENetEvent& event) const
{
    // A listed connection has its peer, since that is cleared only after it has left the list.
    const auto found = std::ranges::find(clients, event.peer, &NetworkConnection::peer);
    return found == clients.end() ? nullptr : *found;
}

void NetworkServer::Deliver(const NetworkMessage& message) const
{
    const auto found = handlers.find(message.id);
    if (found == handlers.end())
        return;
    // An exception is reported here and goes no further, so the remaining messages of the frame
    // are still handled.
    try {
        found->second(message);
    } catch (...) {
        ReportCurrentException(this, "a message handler");
    }
}
