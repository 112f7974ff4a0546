/*
 * Derives every kind of random value from the 32-bit draws of `Next`, so a seed and the order of
 * calls fix all results. Two separate streams live here for the whole process.
 */
#include "engine/core/Random.h"

std::uint32_t RandomStream::Next()
{
    // SplitMix64: the standard library's distributions differ from one implementation to the next.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int min, int max)
{
    const std::int64_t span = std::int64_t{max} - min;
    // The upper half of the product scales a draw to 0 up to span - 1: for a span of 10, a draw of
    // 0x80000000 gives 5.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomStream::Range(float min, float max)
{
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return LerpUnclamped(min, max, static_cast<float>(Next() >> 8) / kLargest);
}

Vec2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::game()
{
    static RandomStream stream;
    return stream;
}

RandomStream& Random::drawing()
{
    static RandomStream stream;
    return stream;
}
