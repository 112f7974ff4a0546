#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace phonelink {

/// Whether the page named `origin`, which opens a WebSocket, is one of ours: the address that the host shows, or the
/// one that the socket reached (`host`, with `localhost` beside it on loopback), with or without the scheme's own port,
/// which browsers leave out.
bool IsOurOrigin(std::string_view origin, const std::string& shownOrigin, bool isSecure, const std::string& host,
                 bool isLoopback, std::uint16_t port);

}  // namespace phonelink
