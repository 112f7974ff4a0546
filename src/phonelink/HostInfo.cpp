/*
 * Finds the IPv4 address at which other devices can most likely reach this machine, and the
 * language tag its environment asks for. Each is worked out afresh on every call and falls back to
 * a fixed value, loopback or "en".
 */
#include "phonelink/HostInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace phonelink {
namespace {

/// Higher is likelier to be the network that the party is on; 0 is no use at all.
int Suitability(const ifaddrs& interface)
{
    const unsigned flags = interface.ifa_flags;
    // An interface may have no address, so the null test comes first; the family test is what
    // makes the cast to `sockaddr_in` in `LanAddress` valid.
    if (!interface.ifa_addr || interface.ifa_addr->sa_family != AF_INET || !(flags & IFF_RUNNING) ||
        (flags & IFF_LOOPBACK))
        return 0;
    if (flags & IFF_POINTOPOINT)  // a tunnel
        return 1;
    // Bridges for containers and virtual machines have no hardware behind them.
    std::error_code ignored;
    const auto hardware = std::filesystem::path("/sys/class/net") / interface.ifa_name / "device";
    return std::filesystem::exists(hardware, ignored) ? 3 : 2;
}

}  // namespace

std::string LanAddress()
{
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    char address[INET_ADDRSTRLEN] = "127.0.0.1";
    int best = 0;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        // Strictly greater, so a 0 is never taken and the first of equals stays: 2, 3, 3 picks the
        // second.
        if (const int suitability = Suitability(*interface); suitability > best) {
            best = suitability;
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(interface->ifa_addr);
            inet_ntop(AF_INET, &ipv4->sin_addr, address, sizeof address);
        }
    }
    return address;
}

std::string HostLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR"; "C.UTF-8" is cut to "C" and gives
        // "en".
        std::string tag(locale, std::strcspn(locale, ".@"));
        std::ranges::replace(tag, '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

}  // namespace phonelink
