#pragma once

#include "controllers/lan/payload/QRData.h"
#include "controllers/phases/ServerStates.h"
#include "controllers/protocol/MsgTypes.h"

#include <map>

class NetworkConnectionHandler;
struct NetworkMessage;

/// The phase machine for phones that run the companion application on the local network. It owns the server that they
/// connect to, and keeps the host findable while a seat is free.
class NetworkServerStates final : public ServerStates {
public:
    using OnAPEvent = Event<>;

    static void Describe(Fields<NetworkServerStates>& fields);

    void Init() override;
    void MenuStarted() override;
    void SetState(Ref<ServerState> state) override;
    void CheckHideHostDiscoveryServer() override;
    bool SendToLocalNetwork(const MsgCmdFinishVirusEvent& message) override;

    void StartServer();
    /// Drops every phone, as they will have to find the host at its new address.
    void RestartServer();
    void DisconnectAll();

    void UpdateQRData();
    QRData CurrentQRData() const { return m_qrData; }
    /// The payload, scrambled.
    std::vector<std::uint8_t> GenerateAdvertisingData();
    static std::string ipAddress();

    /// False for a repeat: phones send each input several times over the channel that may lose it.
    bool PassPacketFiltering(int channelId, MsgTypes msgId, int controlId, int seqNumber);

    // The host cannot switch an access point itself, so both requests end in `onApErrorEvent` a frame later.
    void EnableAP() { StartRoutine(CoRefuseAPRequest()); }
    void DisableAP() { StartRoutine(CoRefuseAPRequest()); }
    bool IsAPEnabled() const { return false; }

    OnAPEvent onApStartedEvent;
    OnAPEvent onApStoppedEvent;
    OnAPEvent onApErrorEvent;

private:
    static constexpr int kFilteredControls = 4;

    void ResetHandlers();
    void OnUnhandledMessage(const NetworkMessage& message);
    void DropEverybody();
    Routine CoStartOnceStopped();
    Routine CoRefuseAPRequest();

    void onApStarted();
    void onApStopped();
    void onApError() { onApErrorEvent(); }
    void OnLANConnected();
    void OnLANDisconnected() { UpdateQRData(); }

    Ref<NetworkConnectionHandler> connectionHandler;
    bool autoStartServer = true;
    int listenPort = ZWProtocol::kGamePort;
    std::string listenAddress;  // all when empty
    /// What is advertised in place of the payload while the menu runs.
    std::vector<std::uint8_t> discoveryData = {1, 2};

    QRData m_qrData = QRData::MakeNew();
    /// The last sequence number of each control, whichever phone sent it.
    std::map<MsgTypes, std::array<int, kFilteredControls>> filteringDictionary;
};
