#pragma once

#include "engine/core/Event.h"

#include <span>
#include <string>

namespace Vantor::Platform {

enum class SecurityType { NOAUTH, WEP, RESERVED, WPAPSK_TKIP, WPAPSK_AES, WPA2PSK_TKIP, WPA2PSK_AES };

struct APDetails {
    std::string SSID;
    std::string BSSID;
    std::string password;
    std::string ip;
    std::string netMask;
    std::uint32_t channel = 0;
    std::uint32_t dhcpEnabled = 0;
    SecurityType security = SecurityType::NOAUTH;
};

struct NetworkStatus {
    bool isValid = false;
    bool isConnected = false;
    bool isWireless = false;
    std::string ipAddress;
    std::string SSID;
    std::string subnetMask;
    std::string gateway;
};

namespace Desktop {

/// A Wi-Fi network of the host's own, for a room that has none.
class IAccessPoint {
public:
    virtual ~IAccessPoint() = default;

    virtual bool IsStarted() const = 0;
    virtual bool IsBusy() const = 0;
    virtual APDetails Details() const = 0;
    /// These two tell whether the request was taken; the events tell how it went.
    virtual bool StartAP() = 0;
    virtual bool StopAP() = 0;

    Event<> OnAPStarted;
    Event<> OnAPStopped;
    Event<> OnAPError;
};

}  // namespace Desktop

/// Announces the host to phones on the local network.
class IHostDiscovery {
public:
    virtual ~IHostDiscovery() = default;

    virtual bool SetVisible(int port, std::span<const std::uint8_t> advertisingData) = 0;
    virtual bool SetHidden() = 0;
};

class INetworking {
public:
    virtual ~INetworking() = default;

    virtual NetworkStatus GetCurrentNetworkInfo() const = 0;

    Event<> OnLANConnected;
    Event<> OnLANDisconnected;
};

/// What a platform offers for reaching phones on the local network.
class IDesktopFeatures {
public:
    virtual ~IDesktopFeatures() = default;

    virtual Ref<Desktop::IAccessPoint> AccessPoint() = 0;
    virtual Ref<IHostDiscovery> HostDiscoveryServer() = 0;
    virtual Ref<INetworking> Networking() = 0;
};

}  // namespace Vantor::Platform

using Vantor::Platform::APDetails;
using Vantor::Platform::IDesktopFeatures;
using Vantor::Platform::IHostDiscovery;
using Vantor::Platform::INetworking;
using Vantor::Platform::NetworkStatus;
using Vantor::Platform::SecurityType;
using Vantor::Platform::Desktop::IAccessPoint;
