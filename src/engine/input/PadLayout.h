#pragma once

#include <string_view>

/// The two ways in which pads number their buttons.
enum class PadLayout { Xbox, Ds4 };

/// A pad's name is all that tells them apart.
PadLayout PadLayoutOf(std::string_view padName);
