#pragma once

#include <string>
#include <string_view>

namespace phonelink {

/// A player's picture as SVG, `size` pixels square: a little face that is always the same for the same user id.
std::string DrawAvatar(std::string_view uid, int size);

}  // namespace phonelink
