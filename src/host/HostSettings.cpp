#include "host/HostSettings.h"

#include "engine/device/DataFolder.h"

#include <fmt/core.h>

namespace {

std::string_view Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Switch(const char* name)
{
    const std::string_view value = Setting(name);
    if (!value.empty() && value != "0" && value != "1")
        throw std::runtime_error(fmt::format("{} is \"{}\": set it to 1 or 0.", name, value));
    return value == "1";
}

}  // namespace

HostSettings HostSettings::FromEnvironment()
{
    const std::string_view folder = Setting("ZUPLETS_DATA_DIR");
    return {.dataFolder = folder.empty() ? DataFolder::DefaultPath() : folder,
            .windowed = Switch("ZUPLETS_WINDOWED"),
            .headless = Switch("ZUPLETS_HEADLESS"),
            .link = phonelink::Settings::FromEnvironment()};
}

std::string_view HostSettings::Help()
{
    return R"(Zuplets takes no arguments. It reads these settings from the environment:

  ZUPLETS_DATA_DIR    where saves and preferences go (default: zuplets under the XDG data folder)
  ZUPLETS_WINDOWED=1  a resizable window in place of the full screen
  ZUPLETS_HEADLESS=1  no window and no sound
  ZUPLETS_PORT        the port that phones connect to (default: 7420; 0 takes any free one)
  ZUPLETS_ADDRESS     the address to listen at (default: all, with the LAN address in the join code)
  ZUPLETS_TLS_CERT    a certificate and its key, as PEM files, to serve the phones over HTTPS
  ZUPLETS_TLS_KEY
)";
}
