#pragma once

#include <string>

/// This machine's IPv4 address as other devices in the room would reach it; "127.0.0.1" with no network.
/// It asks the system's own tables and no name server, so it never blocks.
std::string HostAddress();
