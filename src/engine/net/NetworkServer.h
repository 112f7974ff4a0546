#pragma once

#include "engine/core/Event.h"
#include "engine/net/ConnectionConfig.h"
#include "engine/net/NetworkMessage.h"
#include "engine/scene/Engine.h"

#include <map>

struct _ENetEvent;
struct _ENetHost;

using NetworkMessageDelegate = Callback<const NetworkMessage&>;

/// Exchanges messages with clients on the local network, over UDP. A packet holds one or more messages, each a 16-bit
/// payload length, a 16-bit id (both little-endian) and the payload. No port is open until `Listen`.
class NetworkServer final : public System {
public:
    NetworkServer();
    ~NetworkServer() override;

    /// Shuts down, and forgets the handlers and the configuration.
    void Reset();
    /// Counts from the next `Listen`.
    void Configure(ConnectionConfig connectionConfig, int maxConnections);
    /// Port 0 takes any free one, and an empty address means all. False when the port cannot be opened.
    [[nodiscard]] bool Listen(int port, const std::string& address = {});
    void DisconnectAll();
    /// Closes the port and drops whoever is still connected, without notices.
    void Shutdown();

    bool isActive() const { return host != nullptr; }
    /// 0 unless active.
    int port() const;
    /// The open ones, oldest first.
    std::vector<std::shared_ptr<NetworkConnection>> connections() const;

    /// Replaces an earlier handler of that id. Handlers run at the start of a frame.
    void RegisterHandler(std::int16_t messageId, NetworkMessageDelegate handler);
    /// True unless some open connection did not take it: so also with none, and with the port closed.
    bool SendToAll(std::int16_t messageId, std::span<const std::uint8_t> payload);

    void BeginFrame() override;
    void Flush() override;

private:
    void OnConnected(const _ENetEvent& event);
    void OnDisconnected(const _ENetEvent& event);
    void OnPacket(const _ENetEvent& event);
    std::shared_ptr<NetworkConnection> SenderOf(const _ENetEvent& event) const;
    void Deliver(const NetworkMessage& message) const;

    ConnectionConfig config;
    int connectionLimit = 0;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host;
    std::vector<std::shared_ptr<NetworkConnection>> clients;
    std::map<std::int16_t, NetworkMessageDelegate> handlers;
    int lastConnectionId = 0;
    double nextUpdate = 0, nextSend = 0;  // real seconds
};
