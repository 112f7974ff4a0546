#include "engine/device/DeviceInfo.h"

#include "engine/device/Preferences.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

namespace {

const std::string kUniqueIdKey = "deviceId";

/// What follows `label` and its separator on the first line of a system file that starts with it.
std::string SystemValue(const char* file, std::string_view label)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find_first_not_of(" \t:=\"", label.size());
        if (line.starts_with(label) && first != std::string::npos)
            return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "Unknown";
}

}  // namespace

namespace DeviceInfo {

std::string uniqueId()
{
    if (Preferences::GetString(kUniqueIdKey).empty()) {
        std::random_device entropy;
        Preferences::SetString(kUniqueIdKey,
                               fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Preferences::GetString(kUniqueIdKey);
}

std::string model()
{
    return SystemValue("/sys/class/dmi/id/product_name", "");
}

std::string operatingSystem()
{
    utsname kernel{};
    uname(&kernel);
    return fmt::format("{} {} {}", SystemValue("/etc/os-release", "PRETTY_NAME"), kernel.sysname, kernel.release);
}

std::string processor()
{
    return SystemValue("/proc/cpuinfo", "model name");
}

GraphicsDevice& graphics()
{
    static PerRun<GraphicsDevice> device;
    return *device;
}

std::string languageCode()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

std::string languageName()
{
    static const std::map<std::string, std::string> names = {{"de", "German"}, {"en", "English"}, {"es", "Spanish"},
                                                             {"fr", "French"}, {"it", "Italian"}, {"pt", "Portuguese"}};
    const auto found = names.find(languageCode());
    return found == names.end() ? "Unknown" : found->second;
}

}  // namespace DeviceInfo
