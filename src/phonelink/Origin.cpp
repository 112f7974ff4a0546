/*
 * Lists the origins that count as this server's own and looks for the given one among them,
 * ignoring case.
 */
#include "phonelink/Origin.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace phonelink {

bool IsOurOrigin(std::string_view origin, const std::string& shownOrigin, bool isSecure, const std::string& host,
                 bool isLoopback, std::uint16_t port)
{
    const std::string scheme = isSecure ? "https://" : "http://";
    const std::string portText = fmt::format(":{}", port);
    std::vector<std::string> ours = {shownOrigin, scheme + host + portText};
    if (isLoopback)
        ours.push_back(scheme + "localhost" + portText);
    if (port == (isSecure ? 443 : 80))
        for (std::size_t i = 0, count = ours.size(); i < count; ++i)
            if (ours[i].ends_with(portText))
                ours.push_back(ours[i].substr(0, ours[i].size() - portText.size()));
    // The lengths must match too, so a longer origin that merely begins with ours is refused.
    const auto isSame = [&](const std::string& one) {
        return std::ranges::equal(origin, one, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    return std::ranges::any_of(ours, isSame);
}

}  // namespace phonelink
