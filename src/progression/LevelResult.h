#pragma once

#include <cstdint>

/// How a level came out. Controllers are sent these numbers.
enum class LevelResult : std::int32_t { Unresolved, Completed, Failed };
