#pragma once

#include "controllers/lan/NetworkDeviceConnection.h"
#include "controllers/lan/NetworkServerStates.h"
#include "controllers/protocol/BinaryForm.h"
#include "controllers/protocol/Messages.h"
#include "platform/services/IDesktopFeatures.h"
#include "support/game/TestParty.h"

struct _ENetHost;
struct _ENetPeer;

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kReliable = 0, kUnreliable = 1;

Bytes Framed(const MessageBase& record);

/// A phone with the companion application: a real UDP client on loopback, served in each frame.
class UdpPhone final : public System {
public:
    explicit UdpPhone(int port);
    ~UdpPhone() override;

    void BeginFrame() override;

    void Send(const MessageBase& record, int channel = kReliable) { SendPacket(Framed(record), channel); }
    void SendPacket(const Bytes& packet, int channel = kReliable);
    /// Not even ENet.
    void SendDatagram(Bytes datagram);

    /// The ids received since the last call.
    std::vector<int> TakeIds();
    /// The newest of its kind that has not been taken.
    template <class Record>
    Record Last() const
    {
        return MessageReader(LastPayload(Record::id)).Read<Record>();
    }

    std::vector<Bytes> packets;
    bool isClosed = false;
    /// It neither reads nor answers.
    bool isFrozen = false;
    std::shared_ptr<NetworkDeviceConnection> session;

private:
    std::span<const std::uint8_t> LastPayload(MsgTypes id) const;

    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host;
    _ENetPeer* peer;
};

/// A machine whose network the test changes.
struct TestNetwork final : Tracked, IDesktopFeatures, IAccessPoint, IHostDiscovery, INetworking {
    Ref<IAccessPoint> AccessPoint() override { return this; }
    Ref<IHostDiscovery> HostDiscoveryServer() override { return this; }
    Ref<INetworking> Networking() override { return this; }

    bool IsStarted() const override { return hotSpot.has_value(); }
    bool IsBusy() const override { return false; }
    APDetails Details() const override { return hotSpot.value(); }
    bool StartAP() override { return false; }
    bool StopAP() override { return false; }
    bool SetVisible(int port, std::span<const std::uint8_t> data) override;
    bool SetHidden() override;
    NetworkStatus GetCurrentNetworkInfo() const override;

    std::string address = "192.168.1.10";
    std::optional<APDetails> hotSpot;
    std::optional<Bytes> advertised;
};

/// The game on the local-network path.
class LanParty : public TestParty {
public:
    explicit LanParty(int players = 0);
    /// With two players, until that level's play begins.
    explicit LanParty(const std::string& level);
    ~LanParty() override { Quit(); }

    /// Runs until the host has welcomed it.
    UdpPhone& Connect();
    /// Connects a phone and offers it to the current phase, which the host does not do by itself.
    UdpPhone& Seat();
    /// Long enough for a message to arrive and be answered.
    void Exchange() { RunFrames(4); }
    NetworkServerStates& states() const { return Get<NetworkServerStates>(); }

    TestNetwork network;
    std::vector<UdpPhone*> seated;
};
