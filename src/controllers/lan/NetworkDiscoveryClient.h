#pragma once

#include "engine/net/NetworkDiscovery.h"

/// How a host could describe itself in a broadcast.
struct BroadcastData {
    std::string gameName;
    std::string serverName;
    int listenPort = 0;
};

/// Reports the hosts that announce themselves on the local network.
class NetworkDiscoveryClient final : public NetworkDiscovery {
public:
    void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override
    {
        onBroadcastDataReceivedEvent(fromAddress, data);
    }

    Event<const std::string& /*fromAddress*/, const std::string& /*data*/> onBroadcastDataReceivedEvent;
};
