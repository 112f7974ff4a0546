#pragma once

#include <cstdint>

/// Which of the two volumes a player is changing.
enum class VolumeType : std::int32_t { Music, Sfx };
