/*
 * Reads the host's choices from environment variables and stops the start with an exception when a
 * switch has an unknown value.
 */
#include "host/HostSettings.h"

#include "engine/device/DataFolder.h"
#include "host/HelpText.h"

#include <fmt/core.h>

namespace {

std::string_view Setting(const char* name)
{
    // `getenv` gives null for an unset variable, which a `string_view` must not be built from.
    // Unset and empty therefore count as the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Switch(const char* name)
{
    // "1" is on; "0", empty and unset are off; "true" throws.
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
    return kHelpText;
}
