#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// IPv4 and Wi-Fi addresses between text and numbers. The first octet is the most significant byte. An empty text reads
/// as zero, and one with a part that is no byte throws `std::invalid_argument`.
namespace NetUtils {

std::uint32_t IPtoUInt(std::string_view text);
std::string UIntToIP(std::uint32_t value);

std::uint8_t SubnetMaskToCIDR(std::string_view text);
std::uint32_t CIDRToSubnetMaskH(std::uint8_t prefix);
std::string CIDRToSubnetMask(std::uint8_t prefix);

std::array<std::uint8_t, 6> BSSIDToBytes(std::string_view text);
std::string BytesToBSSID(std::span<const std::uint8_t> bytes);

bool IsSameNetwork(std::uint32_t ip1, std::uint32_t netmask1, std::uint32_t ip2, std::uint32_t netMask2);

}  // namespace NetUtils
