#pragma once

#include "engine/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace phonelink {

/// The JSON object in a phone's text frame; null when the frame is broken, too deeply nested or no object.
Json ParseFrame(std::string_view text);

/// Reads a frame into `document`, a frame read before, when the two have the same members in the same order, of the
/// same types and lengths, so that nothing is allocated: what `document` then holds equals `ParseFrame(text)`.
/// Gives false, and leaves `document` as it was, unless that is plainly so; `ParseFrame` then decides. A text longer
/// than the one it replaces is not read in place, so that a kept document never grows.
bool RereadFrame(std::string_view text, Json& document);

/// The text at `frame[section][key]`, if that is there and is a text.
std::optional<std::string> FindText(const Json& frame, std::string_view section, std::string_view key);

}  // namespace phonelink
