#pragma once

#include <cstdint>

/// Where controllers on the local network find the host, and which protocol it speaks.
struct ZWProtocol {
    static constexpr std::uint16_t kProtocolVersion = 0;
    static constexpr std::uint16_t kGamePort = 1984;
    static constexpr std::uint16_t kDiscoveryPort = 2154;
};

/// What the payload of the connection QR code says about itself.
struct ConnectivityFlags {
    static constexpr std::uint8_t k_QRFlagsHasIPAddress = 1;
    static constexpr std::uint8_t k_QRFlagsHasAPData = 2;
    static constexpr std::uint32_t k_appProtocolVersion = 0;
};
