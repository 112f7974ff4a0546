#pragma once

#include <string>
#include <string_view>

namespace phonelink {

/// What the game may show of a name that a phone sent: 1 to 16 characters of valid UTF-8 without control characters.
std::string CleanNickname(std::string_view name);

}  // namespace phonelink
