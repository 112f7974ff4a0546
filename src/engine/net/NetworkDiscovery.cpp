/*
 * Sends or receives short datagrams on one non-blocking socket, driven by `OnFrame`. A component
 * either broadcasts or listens: both starts go through `Open`, which first closes whatever was
 * running. The socket is open exactly while `mode` is not `Stopped`, and the other methods rely on
 * that.
 */
#include "engine/net/NetworkDiscovery.h"

#include <enet/enet.h>

namespace {

constexpr int kMaxDatagramsPerFrame = 32;

std::optional<ENetAddress> AddressOf(const std::string& ip, int port)
{
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    // Tests the full `int`, as the cast above would turn 65537 into port 1.
    if (!std::in_range<enet_uint16>(port) || enet_address_set_host_ip(&address, ip.c_str()) != 0)
        return std::nullopt;
    return address;
}

}  // namespace

void NetworkDiscovery::Describe(Fields<NetworkDiscovery>& fields)
{
    fields.Add("broadcastAddress", &NetworkDiscovery::broadcastAddress);
    fields.Add("listenAddress", &NetworkDiscovery::listenAddress);
    fields.Add("broadcastInterval", &NetworkDiscovery::broadcastInterval);
}

void NetworkDiscovery::OnFrame()
{
    if (mode == Mode::Listening)
        Receive();
    else if (mode == Mode::Broadcasting && Time::unscaledNow() >= nextBroadcast)
        Broadcast();
}

bool NetworkDiscovery::StartBroadcasting(int port, std::string data)
{
    const auto target = AddressOf(broadcastAddress, port);
    // The arguments are tested before `Open`, so refusing them leaves a running socket alone.
    if (!target || data.size() > kMaxDataSize || !Open(Mode::Broadcasting))
        return false;
    enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
    broadcastPort = target->port;
    broadcastData = std::move(data);
    // Makes the first broadcast due at the next `OnFrame`.
    nextBroadcast = 0;
    return true;
}

bool NetworkDiscovery::StartListening(int port)
{
    const auto local = AddressOf(listenAddress, port);
    if (local && Open(Mode::Listening) && enet_socket_bind(socket, &*local) == 0)
        return true;
    // Any failure ends in `Stopped`, even a refused address.
    Stop();
    return false;
}

void NetworkDiscovery::Stop()
{
    // The exchange makes repeated calls harmless, so `Open` and the destructor can call this in
    // any mode.
    if (std::exchange(mode, Mode::Stopped) != Mode::Stopped)
        enet_socket_destroy(socket);
}

int NetworkDiscovery::listeningPort() const
{
    ENetAddress local{};
    // Asks the socket, which knows the port that the system picked for 0.
    return mode == Mode::Listening && enet_socket_get_address(socket, &local) == 0 ? local.port : 0;
}

bool NetworkDiscovery::Open(Mode newMode)
{
    Stop();
    socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL)
        return false;
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    mode = newMode;
    return true;
}

void NetworkDiscovery::Broadcast()
{
    // Counted from now, so a long frame causes no burst afterwards: with an interval of 1, sending
    // at 10.3 makes 11.3 the next time.
    nextBroadcast = Time::unscaledNow() + broadcastInterval;
    const ENetBuffer buffer{broadcastData.data(), broadcastData.size()};
    // With the network down this fails, and the next one tries again.
    if (const auto target = AddressOf(broadcastAddress, broadcastPort))
        enet_socket_send(socket, &*target, &buffer, 1);
}

void NetworkDiscovery::Receive()
{
    // The handler may call `Stop`, so the mode is tested before each read. Datagrams beyond the
    // cap wait for the next frame.
    for (int i = 0; i < kMaxDatagramsPerFrame && mode == Mode::Listening; ++i) {
        std::array<char, kMaxDataSize> data;
        ENetBuffer buffer{data.data(), data.size()};
        ENetAddress sender{};
        const int size = enet_socket_receive(socket, &sender, &buffer, 1);
        // ENet gives 0 when nothing is waiting. A negative size is an error, which uses up one
        // round and is skipped.
        if (size == 0)
            return;
        char from[INET_ADDRSTRLEN];
        if (size > 0 && enet_address_get_host_ip(&sender, from, sizeof from) == 0)
            OnReceivedBroadcast(from, std::string(data.data(), static_cast<std::size_t>(size)));
    }
}
