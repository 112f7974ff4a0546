#pragma once

#include "engine/math/Quat.h"

#include <cstdint>

/// A stream of random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// Excludes `max`; gives `min` when the two are equal.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    /// 0 to 1.
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's random numbers, seeded by the engine.
namespace Random {

RandomStream& game();
/// For whatever is only seen or heard, so that a run without a window draws the same game numbers.
RandomStream& drawing();

inline int Range(int min, int max)
{
    return game().Range(min, max);
}
inline float Range(float min, float max)
{
    return game().Range(min, max);
}
inline float Value()
{
    return game().Value();
}
/// A position in a list of that size, which must not be 0.
inline std::size_t Index(std::size_t size)
{
    return static_cast<std::size_t>(Range(0, static_cast<int>(size)));
}

}  // namespace Random
