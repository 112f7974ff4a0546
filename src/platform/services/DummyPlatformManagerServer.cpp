/*
 * Answers the network query with a fixed wired connection, in which only the host's address is
 * looked up and the SSID stays empty.
 */
#include "platform/services/DummyPlatformManagerServer.h"

#include "engine/net/HostAddress.h"

namespace Vantor::Platform::Dummy {

NetworkStatus DummyPlatformManagerServer::DummyDesktopFeatures::GetCurrentNetworkInfo() const
{
    return {.isValid = true,
            .isConnected = true,
            .isWireless = false,
            .ipAddress = HostAddress(),
            .SSID = {},
            .subnetMask = "255.255.255.0",
            .gateway = "192.168.0.1"};
}

}  // namespace Vantor::Platform::Dummy
