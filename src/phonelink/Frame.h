#pragma once

#include "engine/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace phonelink {

/// The JSON object in a phone's text frame; null when the frame is broken, too deeply nested or no object.
Json ParseFrame(std::string_view text);

/// The text at `frame[section][key]`, if that is there and is a text.
std::optional<std::string> FindText(const Json& frame, std::string_view section, std::string_view key);

}  // namespace phonelink
