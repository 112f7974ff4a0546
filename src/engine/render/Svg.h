#pragma once

#include <string_view>
#include <vector>

/// What can be told of an SVG without drawing it.
namespace Svg {

/// Empty when the root element lacks it.
std::string_view RootAttribute(std::string_view svg, std::string_view name);
/// The leading numbers of a list such as "0 0 64 64" or "24px".
std::vector<float> Numbers(std::string_view list);

}  // namespace Svg
