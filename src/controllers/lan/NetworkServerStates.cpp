/*
 * Runs the server that phones connect to and advertises where it can be found. When the access
 * point starts or stops, or the network comes up, the advertised data is rebuilt and the server
 * restarted. A restart drops all players, shuts the server down and waits until it is inactive
 * before listening again. Each change of phase first resets the message handlers, so the new
 * phase's bindings are laid over the defaults.
 */
#include "controllers/lan/NetworkServerStates.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkConfig.h"
#include "controllers/lan/NetworkConnectionHandler.h"
#include "controllers/lan/NetworkRecords.h"
#include "controllers/lan/NetworkServerState.h"
#include "controllers/lan/payload/NetUtils.h"
#include "controllers/phases/PausedConnectionWaiter.h"
#include "controllers/protocol/VirusMessages.h"
#include "engine/net/HostAddress.h"
#include "engine/net/NetworkServer.h"
#include "platform/PlatformManagerServer.h"

namespace {

constexpr std::uint32_t kLoopbackOctet = 127;

IDesktopFeatures& Features()
{
    return *PlatformManagerServer::instance->DesktopFeatures();
}

NetworkServer& Server()
{
    return Engine::Get<NetworkServer>();
}

/// Leaves out an address at which no phone could reach the host.
void SetAddress(QRData& payload, const std::string& address, const std::string& mask)
{
    try {
        const std::uint32_t ip = NetUtils::IPtoUInt(address);
        if (ip == 0 || ip >> 24 == kLoopbackOctet)
            return;
        // The flag is set last, so if either conversion throws, the payload does not claim to have
        // an address. It is added with `|=` because the access point's flag may already be there.
        payload.subnetCIDR = NetUtils::SubnetMaskToCIDR(mask);
        payload.ip = ip;
        payload.flags |= QRData::k_QRFlagsHasIPAddress;
    } catch (const std::invalid_argument&) {
        Log::Warning("[CONTROLLERS] The host has no IPv4 address to tell the phones");
    }
}

}  // namespace

void NetworkServerStates::Describe(Fields<NetworkServerStates>& fields)
{
    fields.Inherit<ServerStates>();
    fields.Add("connectionHandler", &NetworkServerStates::connectionHandler);
    fields.Add("autoStartServer", &NetworkServerStates::autoStartServer);
    fields.Add("listenPort", &NetworkServerStates::listenPort);
    fields.Add("listenAddress", &NetworkServerStates::listenAddress);
}

void NetworkServerStates::Init()
{
    allowConnectionsInLevel = false;
    IAccessPoint& accessPoint = *Features().AccessPoint();
    accessPoint.OnAPStarted.Subscribe(this, &NetworkServerStates::onApStarted);
    accessPoint.OnAPStopped.Subscribe(this, &NetworkServerStates::onApStopped);
    accessPoint.OnAPError.Subscribe(this, &NetworkServerStates::onApError);
    UpdateQRData();
    INetworking& networking = *Features().Networking();
    networking.OnLANConnected.Subscribe(this, &NetworkServerStates::OnLANConnected);
    networking.OnLANDisconnected.Subscribe(this, &NetworkServerStates::OnLANDisconnected);
    if (autoStartServer)
        StartServer();
}

void NetworkServerStates::MenuStarted()
{
    Features().HostDiscoveryServer()->SetVisible(ZWProtocol::kDiscoveryPort, discoveryData);
}

// The reset has to come first; done afterwards, it would wipe out the bindings that the new phase
// registers.
void NetworkServerStates::SetState(Ref<ServerState> state)
{
    ResetHandlers();
    ServerStates::SetState(state);
}

// Despite the name, the host is hidden for good only when all seats are taken. With a seat free it
// is shown again at once, with freshly written data.
void NetworkServerStates::CheckHideHostDiscoveryServer()
{
    IHostDiscovery& discovery = *Features().HostDiscoveryServer();
    discovery.SetHidden();
    if (serverInputManager->firstFreeSlot())
        discovery.SetVisible(ZWProtocol::kDiscoveryPort, GenerateAdvertisingData());
}

bool NetworkServerStates::SendToLocalNetwork(const MsgCmdFinishVirusEvent& message)
{
    return SendRecordToAll(message);
}

void NetworkServerStates::StartServer()
{
    Server().Reset();
    Server().Configure(NetworkConfig::GetConfig(), NetworkConfig::maxNumOfConnections);
    const bool isListening = Server().Listen(listenPort, listenAddress);
    // Entering the current phase again registers its handlers with the server that was just reset.
    // This happens even if listening failed.
    SetState(currentState);
    UpdateQRData();

    IHostDiscovery& discovery = *Features().HostDiscoveryServer();
    // After a failure to listen the host stays hidden, so phones are not invited to a port that
    // nobody answers.
    discovery.SetHidden();
    if (isListening)
        discovery.SetVisible(ZWProtocol::kDiscoveryPort, GenerateAdvertisingData());
    else
        Log::Error("[CONTROLLERS] Could not open UDP port {}. Is another host running?", listenPort);
}

// The players are dropped while their phase is still in place. The server may take time to stop,
// so the start is left to a routine; if it was not active, there is nothing to shut down.
void NetworkServerStates::RestartServer()
{
    DropEverybody();
    if (Server().isActive()) {
        Server().DisconnectAll();
        Server().Shutdown();
    }
    StartRoutine(CoStartOnceStopped());
}

void NetworkServerStates::DropEverybody()
{
    ServerInputManager& hub = *serverInputManager;
    // Each player leaves through the current phase's own handling of a disconnection, before the
    // table is cleared below.
    for (const DevicePtr& device : hub.onlineDevices())
        currentState->connectionWaiter->OnDeviceDisconnected(device);
    // The phase beneath the pause stands in as the current one while the disconnections are
    // processed, so they are handled as that phase requires. The pause is put back afterwards.
    if (isPaused()) {
        currentState = previousState;
        paused->connectionWaiter.As<PausedConnectionWaiter>()->ProcessDisconnections(/*isRestarting=*/true);
        currentState = paused;
    }
    hub.connectedDevices.clear();

    // Walks a copy of the seats, because taking a connection out may change the original.
    for (const DevicePtr& device : std::array(hub.sortedConnections))
        if (device)
            DequeueConnection(device);
}

Routine NetworkServerStates::CoStartOnceStopped()
{
    // Listening again before the old server has gone inactive would clash with it, so this waits
    // for as long as that takes.
    co_await While([] { return Server().isActive(); });
    StartServer();
}

void NetworkServerStates::DisconnectAll()
{
    for (const DevicePtr& device : serverInputManager->sortedConnections)
        if (device)
            device->Disconnect();
}

// A running access point takes precedence, and the ordinary network is then not looked at. If
// neither has a usable address, the data goes out without the address flag.
void NetworkServerStates::UpdateQRData()
{
    m_qrData = QRData::MakeNew();
    if (const auto accessPoint = Features().AccessPoint(); accessPoint->IsStarted()) {
        const APDetails details = accessPoint->Details();
        m_qrData.SSID = details.SSID;
        m_qrData.passphrase = details.password;
        // Assigned before `SetAddress`, which adds its own flag; the other way round, the address
        // flag would be lost.
        m_qrData.flags = QRData::k_QRFlagsHasAPData;
        SetAddress(m_qrData, details.ip, details.netMask);
        return;
    }
    if (const NetworkStatus network = Features().Networking()->GetCurrentNetworkInfo();
        network.isValid && network.isConnected)
        SetAddress(m_qrData, network.ipAddress, network.subnetMask);
}

// Writes out whatever `UpdateQRData` last gathered, so that has to run first after a change of
// network. The welcome message and the broadcast both use it.
std::vector<std::uint8_t> NetworkServerStates::GenerateAdvertisingData()
{
    std::vector<std::uint8_t> stream;
    m_qrData.Serialize(stream);
    return stream;
}

std::string NetworkServerStates::ipAddress()
{
    return HostAddress();
}

// Drops a repeat of the last number seen for the same kind of message and the same control. Only
// messages from channels other than the reliable one are checked.
bool NetworkServerStates::PassPacketFiltering(int channelId, MsgTypes msgId, int controlId, int seqNumber)
{
    if (channelId == NetworkConfig::GetChannelId(NetworkChannelType::Reliable))
        return true;
    // The control number indexes a fixed array below, so anything outside it is logged and refused
    // here.
    if (controlId < 0 || controlId >= kFilteredControls) {
        Log::Error("[CONTROLLERS] Dropped {} for control {}, which is out of range", EnumName(msgId), controlId);
        return false;
    }
    // The first message of a kind fills all slots with the number before its own, so that it
    // passes itself.
    if (!filteringDictionary.contains(msgId))
        filteringDictionary[msgId].fill(seqNumber - 1);
    // Stores the new number and compares the old one in a single step. If the first message is
    // number 7, the slot holds 6 and it passes; a second 7 is dropped, and 8 passes.
    return std::exchange(filteringDictionary[msgId].at(static_cast<std::size_t>(controlId)), seqNumber) != seqNumber;
}

// The defaults go in first and the connection handler's entries replace some of them, so the order
// must stay.
void NetworkServerStates::ResetHandlers()
{
    const Callback<const NetworkMessage&> unhandled(this, &NetworkServerStates::OnUnhandledMessage);
    for (const Enumerator& type : Enumerators<MsgTypes>())
        RegisterHandler(static_cast<MsgTypes>(type.value), unhandled);
    // The welcome lies beyond the range that the loop walks, so it needs a line of its own.
    RegisterHandler(MsgTypes::WelcomeMessage, unhandled);

    RegisterHandler(MsgTypes::ClientConnected, {connectionHandler, &NetworkConnectionHandler::OnClientConnected});
    RegisterHandler(MsgTypes::ClientDisconnected, {connectionHandler, &NetworkConnectionHandler::OnClientDisconnected});
    RegisterHandler(MsgTypes::DeviceInfo, {connectionHandler, &NetworkConnectionHandler::OnDeviceInfo});
    RegisterHandler(MsgTypes::PlayerProfileInfo, {connectionHandler, &NetworkConnectionHandler::OnSelfieTaken});
}

void NetworkServerStates::OnUnhandledMessage(const NetworkMessage& message)
{
    Log::Info("OnUnhandledMessage NetworkMessage {}", message.id);
}

// Waiting a frame lets the caller finish before the error is raised.
Routine NetworkServerStates::CoRefuseAPRequest()
{
    co_await NextFrame();
    onApErrorEvent();
}

// The data is renewed before the event, so listeners already find the access point's details; the
// restart comes last because it drops every player.
void NetworkServerStates::onApStarted()
{
    UpdateQRData();
    onApStartedEvent();
    RestartServer();
}

void NetworkServerStates::onApStopped()
{
    UpdateQRData();
    onApStoppedEvent();
    RestartServer();
}

void NetworkServerStates::OnLANConnected()
{
    UpdateQRData();
    RestartServer();
}
