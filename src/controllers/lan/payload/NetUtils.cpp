/*
 * Converts IPv4 addresses, subnet masks and BSSIDs between text and numbers. ParseParts does the
 * reading for both kinds of address, and the mask functions build on the IPv4 ones. Nothing is
 * stored between calls.
 */
#include "controllers/lan/payload/NetUtils.h"

#include <bit>
#include <charconv>

namespace {

constexpr std::size_t kBssidSize = 6;

/// Whatever follows the first `limit` parts is ignored.
std::vector<std::uint8_t> ParseParts(std::string_view text, char separator, int base, std::size_t limit)
{
    std::vector<std::uint8_t> parts;
    for (std::size_t start = 0; !text.empty() && start <= text.size() && parts.size() < limit;) {
        // For the last part find returns npos, and substr cuts the excessive length to what is
        // left.
        const std::string_view part = text.substr(start, text.find(separator, start) - start);
        const char* end = part.data() + part.size();
        const auto parsed = std::from_chars(part.data(), end, parts.emplace_back(), base);
        // A part must be used up entirely and fit a byte, so "256", "1x" and the empty part after
        // a trailing separator all throw.
        if (parsed.ec != std::errc() || parsed.ptr != end)
            throw std::invalid_argument(fmt::format("\"{}\" is not an address", text));
        start += part.size() + 1;
    }
    return parts;
}

}  // namespace

std::uint32_t NetUtils::IPtoUInt(std::string_view text)
{
    std::uint32_t value = 0;
    for (const std::uint8_t octet : ParseParts(text, '.', 10, sizeof value))
        value = value << 8 | octet;
    return value;
}

std::string NetUtils::UIntToIP(std::uint32_t value)
{
    return fmt::format("{0}.{1}.{2}.{3}", value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

std::uint8_t NetUtils::SubnetMaskToCIDR(std::string_view text)
{
    return static_cast<std::uint8_t>(std::countl_one(IPtoUInt(text)));
}

std::uint32_t NetUtils::CIDRToSubnetMaskH(std::uint8_t prefix)
{
    // A prefix of 24 leaves 0xFF after the shift, inverted to 0xFFFFFF00. 32 is handled apart
    // because shifting a 32-bit number by its full width is undefined.
    return prefix >= 32 ? UINT32_MAX : ~(UINT32_MAX >> prefix);
}

std::string NetUtils::CIDRToSubnetMask(std::uint8_t prefix)
{
    return UIntToIP(CIDRToSubnetMaskH(prefix));
}

std::array<std::uint8_t, 6> NetUtils::BSSIDToBytes(std::string_view text)
{
    std::array<std::uint8_t, kBssidSize> bytes{};
    // The limit keeps the copy within the array, and parts that the text lacks stay zero.
    std::ranges::copy(ParseParts(text, ':', 16, kBssidSize), bytes.begin());
    return bytes;
}

std::string NetUtils::BytesToBSSID(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kBssidSize)
        return "00:00:00:00:00:00";
    return fmt::format("{:02X}", fmt::join(bytes.first(kBssidSize), ":"));
}

bool NetUtils::IsSameNetwork(std::uint32_t ip1, std::uint32_t netmask1, std::uint32_t ip2, std::uint32_t netMask2)
{
    // The masks are equal by the time the addresses are compared, so one serves for both.
    return netmask1 == netMask2 && (ip1 & netmask1) == (ip2 & netmask1);
}
