#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: 8-bit RGBA with straight alpha, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG or a JPEG, also one from a stranger. Gives nothing when it is broken or oversized.
    static std::optional<Image> Decode(std::string_view bytes);
    static std::optional<Image> DecodeSvg(std::string_view text);
    /// The size that a PNG, JPEG or SVG declares, without decoding it. Nothing when it is broken or oversized.
    static std::optional<PixelSize> Measure(std::string_view bytes);

    /// `y` counts down from the top.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    Image Resized(int newWidth, int newHeight) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
