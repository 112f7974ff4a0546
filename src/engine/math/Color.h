/*
 * Carries colours as four floats and does plain arithmetic on them. The operators treat alpha like
 * any other channel and clamp nothing, so sums may pass 1; only the t of Lerp is limited.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <cstdint>

/// A colour as a designer picks it (sRGB), 0 to 1 a channel, alpha not multiplied in.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // 0xFF8000 gives 1, 128 / 255 or about 0.502, and 0. Bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

// Clear to White at 0.5 gives 0.5 in all four channels, so the colour passes through grey while it
// fades in.
constexpr Color Lerp(Color from, Color to, float t)
{
    return from + (to - from) * Clamp01(t);
}
