/*
 * Runs the game as a local-network host and talks to it through real ENet clients on loopback.
 * Connect hands a UdpPhone to the engine as a system, so BeginFrame pumps its socket while the
 * test runs frames, and what arrives piles up in packets until TakeIds empties it. Seat builds on
 * Connect and passes the new connection to ConnectionHandler. A test that sends something must run
 * frames before it looks for the answer.
 */
#include "LanParty.h"

#include "controllers/ConnectionHandler.h"
#include "controllers/ServerInputManager.h"
#include "engine/net/NetworkClock.h"
#include "engine/net/NetworkServer.h"
#include "platform/PlatformManagerServer.h"

#include <enet/enet.h>

Bytes Framed(const MessageBase& record)
{
    MessageWriter writer;
    writer.WriteMessage(record);
    return writer.bytes();
}

UdpPhone::UdpPhone(int port) : host(nullptr, enet_host_destroy)
{
    constexpr std::size_t kChannels = 2;
    ENetAddress address{.host = htonl(INADDR_LOOPBACK), .port = 0};
    host.reset(enet_host_create(&address, 1, kChannels, 0, 0));
    // The address serves twice: port 0 let the system pick a free local port above, and now it
    // names the server to dial. Connecting only queues the request, which goes out once BeginFrame
    // services the host.
    address.port = static_cast<enet_uint16>(port);
    peer = enet_host_connect(host.get(), &address, kChannels, 0);
}

UdpPhone::~UdpPhone() = default;

void UdpPhone::BeginFrame()
{
    SyncNetworkClock();
    // A timeout of 0 takes what is waiting without blocking the frame. While frozen the host is
    // not serviced at all, so ENet sends no acknowledgements either.
    for (ENetEvent event; !isFrozen && enet_host_service(host.get(), &event, 0) > 0;) {
        isClosed |= event.type == ENET_EVENT_TYPE_DISCONNECT;
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0,
                                         0);  // so that none is ever left out
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            packets.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
        }
    }
}

void UdpPhone::SendPacket(const Bytes& packet, int channel)
{
    const enet_uint32 flags = channel == kReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ASSERT_EQ(
        enet_peer_send(peer, static_cast<enet_uint8>(channel), enet_packet_create(packet.data(), packet.size(), flags)),
        0);
}

// Sends from ENet's own socket, so the bytes come from the same address and port as the phone's
// connection, but without ENet's framing.
void UdpPhone::SendDatagram(Bytes datagram)
{
    const ENetBuffer buffer{datagram.data(), datagram.size()};
    enet_socket_send(host->socket, &peer->address, &buffer, 1);
}

std::vector<int> UdpPhone::TakeIds()
{
    std::vector<int> ids;
    for (const Bytes& packet : std::exchange(packets, {}))
        ids.push_back(static_cast<int>(MessageReader(packet).ReadFrame().id));
    return ids;
}

// Searches from the back so that the newest match wins. TakeIds empties the same list, so calling
// it first makes this throw.
std::span<const std::uint8_t> UdpPhone::LastPayload(MsgTypes id) const
{
    for (auto packet = packets.rbegin(); packet != packets.rend(); ++packet)
        if (const MessageFrame frame = MessageReader(*packet).ReadFrame(); frame.id == id)
            return frame.payload;
    throw std::runtime_error(fmt::format("no message {} has come", static_cast<int>(id)));
}

bool TestNetwork::SetVisible(int port, std::span<const std::uint8_t> data)
{
    EXPECT_EQ(port, 2154);
    advertised.emplace(data.begin(), data.end());
    return true;
}

bool TestNetwork::SetHidden()
{
    advertised.reset();
    return true;
}

NetworkStatus TestNetwork::GetCurrentNetworkInfo() const
{
    NetworkStatus status;
    status.isValid = true;
    status.isConnected = !address.empty();
    status.ipAddress = address;
    status.subnetMask = "255.255.255.0";
    return status;
}

LanParty::LanParty(int players) : TestParty(FirstScene{"fixtures/controllers/boot_lan"})
{
    PlatformManagerServer::instance->SetDesktopFeatures(&network);
    RunUntilStarted();
    for (int i = 0; i < players; ++i)
        Seat();
}

LanParty::LanParty(const std::string& level) : LanParty(2)
{
    StartLevel(level);
    RunUntilPlaying();
}

UdpPhone& LanParty::Connect()
{
    UdpPhone& joined = Engine::Add(std::make_unique<UdpPhone>(Engine::Get<NetworkServer>().port()));
    EXPECT_TRUE(RunUntil([&] { return !joined.packets.empty(); }, 2s));
    return joined;
}

UdpPhone& LanParty::Seat()
{
    UdpPhone& joined = Connect();
    const int deviceId = 100 + static_cast<int>(seated.size());
    // The last connection is taken to be the phone that Connect has just brought in, so no other
    // may join in between. With no free slot, slot 0 is used.
    joined.session =
        std::make_shared<NetworkDeviceConnection>(ServerInputManager::instance->firstFreeSlot().value_or(0), deviceId,
                                                  Engine::Get<NetworkServer>().connections().back());
    Get<ConnectionHandler>().OnNewDeviceConnected(joined.session);
    Exchange();
    return *seated.emplace_back(&joined);
}
