#pragma once

#include "engine/scene/Component.h"

/// Lets programs on the local network find each other: one side repeats a short datagram, and the other listens.
/// Both kinds of start give false when the socket cannot be opened.
class NetworkDiscovery : public Component {
public:
    static constexpr std::size_t kMaxDataSize = 1024;

    static void Describe(Fields<NetworkDiscovery>& fields);

    ~NetworkDiscovery() override { Stop(); }
    void OnFrame() override;

    /// Sends `data` to that port, from the next frame on.
    [[nodiscard]] bool StartBroadcasting(int port, std::string data);
    /// Port 0 takes any free one.
    [[nodiscard]] bool StartListening(int port);
    void Stop();
    /// 0 unless listening.
    int listeningPort() const;

    virtual void OnReceivedBroadcast(const std::string& /*fromAddress*/, const std::string& /*data*/) {}

private:
    enum class Mode { Stopped, Broadcasting, Listening };

    bool Open(Mode newMode);
    void Broadcast();
    void Receive();

    std::string broadcastAddress = "255.255.255.255";
    std::string listenAddress = "0.0.0.0";
    float broadcastInterval = 1;  // real seconds

    Mode mode = Mode::Stopped;
    int socket = -1;
    std::uint16_t broadcastPort = 0;
    std::string broadcastData;
    double nextBroadcast = 0;
};
