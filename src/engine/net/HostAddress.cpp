#include "engine/net/HostAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

namespace {

std::string ToText(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

/// Connecting a datagram socket sends nothing, but makes the system pick the address of its default route.
std::optional<std::string> RoutedAddress()
{
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return std::nullopt;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(9)};
    inet_pton(AF_INET, "203.0.113.1", &address.sin_addr);  // reserved for documentation, so never on the local network
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool isRouted = connect(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    return isRouted ? std::optional(ToText(address)) : std::nullopt;
}

/// Higher is likelier to be the network that the party is on; 0 is no use at all.
int Suitability(const ifaddrs& entry, bool isRouted)
{
    if (!(entry.ifa_flags & IFF_RUNNING) || (entry.ifa_flags & IFF_LOOPBACK))
        return 0;
    // A VPN takes the default route, but nobody in the room can reach its address.
    if (entry.ifa_flags & IFF_POINTOPOINT)
        return 1;
    if (isRouted)
        return 4;
    // Bridges for containers and virtual machines have no hardware behind them.
    std::error_code ignored;
    return std::filesystem::exists(fmt::format("/sys/class/net/{}/device", entry.ifa_name), ignored) ? 3 : 2;
}

}  // namespace

std::string HostAddress()
{
    const std::optional<std::string> routed = RoutedAddress();
    std::string best = routed.value_or("127.0.0.1");
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return best;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    int bestSuitability = 0;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const std::string address = ToText(*reinterpret_cast<const sockaddr_in*>(entry->ifa_addr));
        if (const int suitability = Suitability(*entry, address == routed); suitability > bestSuitability) {
            best = address;
            bestSuitability = suitability;
        }
    }
    return best;
}
