#pragma once

#include <string>

/// A description of the machine and of the program on it.
namespace DeviceInfo {

inline constexpr const char* kApplicationId = "games.zuplets.host";
inline constexpr const char* kApplicationVersion = "1.0";
inline constexpr const char* kPlatformName = "Linux";
inline constexpr const char* kDeviceType = "Desktop";
inline constexpr bool kHasGyroscope = false;
inline constexpr bool kHasAccelerometer = false;

/// 32 lower-case hexadecimal digits, drawn at random on first use and kept in the preferences. It says nothing about
/// the hardware.
std::string uniqueId();
std::string model();
/// With its version.
std::string operatingSystem();
std::string processor();

struct GraphicsDevice {
    std::string name = "None";
    std::string interfaceName = "None";
    int memoryMegabytes = 0;  // 0 when the driver does not tell
};

/// The renderer fills this in when it opens a window.
GraphicsDevice& graphics();

/// The user's language as two letters ("de"); "en" when the locale names none.
std::string languageCode();
/// The same in English ("German"); "Unknown" for a language that the game does not speak.
std::string languageName();

}  // namespace DeviceInfo
