#pragma once

#include "controllers/protocol/ZWProtocol.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Tells the companion application where the host is. It travels in the QR code, the discovery broadcast and the
/// welcome message. The scrambling hides nothing from whoever has the application, so keep it out of the log.
/// The readers throw a `std::runtime_error`.
struct QRData {
    static constexpr std::uint8_t k_QRVersion = 1;
    static constexpr std::uint8_t k_QRFlagsHasIPAddress = ConnectivityFlags::k_QRFlagsHasIPAddress;
    static constexpr std::uint8_t k_QRFlagsHasAPData = ConnectivityFlags::k_QRFlagsHasAPData;
    static constexpr std::string_view k_QRMagic = "KW";

    static QRData MakeNew() { return {}; }
    static QRData FromQRString(std::string_view text);
    static void SimpleXOR(std::span<std::uint8_t> data, std::span<const std::uint8_t> key);

    /// Appends the record, sets `crc`, and scrambles the whole stream.
    void Serialize(std::vector<std::uint8_t>& stream);
    /// Changes nothing when it throws.
    void Deserialize(std::vector<std::uint8_t> stream);
    std::string ToQRString();

    bool operator==(const QRData&) const = default;

    std::uint8_t version = k_QRVersion;
    std::uint16_t protoVersion = ZWProtocol::kProtocolVersion;
    std::uint8_t flags = 0;
    // Of the host's own access point.
    std::string SSID;
    std::string passphrase;
    std::uint32_t ip = 0;
    std::uint8_t subnetCIDR = 0;
    std::uint32_t crc = 0;
};
