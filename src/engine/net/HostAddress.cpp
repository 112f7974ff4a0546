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
    inet_pton(AF_INET, "203.0.113.1", &address.sin_addr); // reserved for documentation, so never on the local network
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool isRouted = connect(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    return isRouted ? std::optional(ToText(address)) : std::nullopt;
}

std::optional<std::string> InterfaceAddress()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool isUsable = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isUsable && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            return ToText(*reinterpret_cast<const sockaddr_in*>(entry->ifa_addr));
    }
    return std::nullopt;
}

} // namespace

std::string HostAddress()
{
    if (const auto routed = RoutedAddress())
        return *routed;
    return InterfaceAddress().value_or("127.0.0.1");
}
