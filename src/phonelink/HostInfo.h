#pragma once

#include <string>

namespace phonelink {

/// The IPv4 address under which phones on the same network most likely reach this machine; loopback if it has none.
std::string LanAddress();

/// The language of the host's locale, such as "en" or "pt-BR".
std::string HostLanguage();

}  // namespace phonelink
