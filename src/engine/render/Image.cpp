/*
 * Turns the bytes of PNG, JPEG and SVG pictures into RGBA pixels through SDL_image, and pixels
 * back into a PNG. The declared size is read straight from the bytes first, so that a picture
 * which is cut off or too large is turned down before a decoder makes room for it. Load then
 * decodes, checks the real size again and copies the rows. The remaining methods work on the
 * pixels in memory alone.
 */
#include "engine/render/Image.h"

#include "engine/render/Svg.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// 64 MiB, or 67108864 bytes, which also fits the int that SDL takes as a length.
constexpr std::size_t kMaxFileSize = 64 << 20;

bool IsPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}
bool IsJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xff\xd8\xff");
}

// Reads up to four bytes, the highest first: 0x01 0x90 gives 1 * 256 + 144 = 400. The cast keeps
// bytes from 0x80 up from being extended as negative numbers.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<PixelSize> CheckedSize(double width, double height)
{
    // Compared as doubles before the cast, so that huge values and NaN, which fails each
    // comparison, never reach an int. A fraction rounds up: 100.2 becomes 101, but 0.5 is refused.
    if (width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide)
        return PixelSize{static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
    return {};
}

std::optional<PixelSize> MeasurePng(std::string_view bytes)
{
    // The signature takes 8 bytes and the chunk's length 4, so the name stands at 12, the width at
    // 16 and the height at 20, which ends at 24. The length is tested first, because substr throws
    // when it starts past the end. Without an IEND the file was cut off.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || bytes.rfind("IEND") == std::string_view::npos)
        return {};
    return CheckedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::optional<PixelSize> MeasureJpeg(std::string_view bytes)
{
    // Starts after the two bytes of the start marker and walks from segment to segment until a
    // frame header, which holds the height at 5 and the width at 7. That is why 9 bytes must be
    // left.
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && BigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {
            // The decoder would paint the rest of a cut-off file grey and call that success.
            if (bytes.find("\xff\xd9", at) == std::string_view::npos)
                return {};
            return CheckedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // Any number of 0xff bytes may pad a marker, so one is skipped at a time.
        const bool isFill = marker == 0xff;
        const bool isSegment = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
        if (!isFill && !isSegment)
            return {};
        // A segment's length counts its own two bytes but not the marker's two: a length of 16
        // moves on by 18. Each pass moves at least one byte, so the loop ends on broken input too.
        at += isFill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

std::optional<PixelSize> MeasureSvg(std::string_view text)
{
    if (text.rfind("</svg>") == std::string_view::npos)
        return {};
    const auto width = Svg::Numbers(Svg::RootAttribute(text, "width"));
    const auto height = Svg::Numbers(Svg::RootAttribute(text, "height"));
    // The view box counts only when the width or the height gives no number; its third and fourth
    // numbers are the size.
    if (!width.empty() && !height.empty())
        return CheckedSize(width[0], height[0]);
    const auto viewBox = Svg::Numbers(Svg::RootAttribute(text, "viewBox"));
    return viewBox.size() == 4 ? CheckedSize(viewBox[2], viewBox[3]) : std::nullopt;
}

std::optional<Image> Load(std::string_view bytes, const std::function<SDL_Surface*(SDL_RWops*)>& load)
{
    // The stream reads the caller's bytes in place, without a copy. The smart pointers release the
    // stream and both surfaces on every way out.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    const Surface loaded(stream ? load(stream.get()) : nullptr, &SDL_FreeSurface);
    if (!loaded || !CheckedSize(loaded->w, loaded->h))
        return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba)
        return {};

    Image image(rgba->w, rgba->h);
    const std::size_t rowSize = 4 * std::size_t(image.width);
    // Row by row, since a surface may pad its rows, which makes its pitch larger than 4 * width.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[y * rowSize], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowSize);
    return image;
}

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Image::Image(int width, int height, Color fill) : width(width), height(height), rgba(4 * std::size_t(width) * height)
{
    // The bytes already start at zero, and an empty picture has no first pixel to set.
    if (fill == Color::Clear() || rgba.empty())
        return;
    Set(0, 0, fill);
    // Each byte repeats the one four places earlier, which spreads the first pixel over the whole
    // picture.
    for (std::size_t i = 4; i < rgba.size(); ++i)
        rgba[i] = rgba[i - 4];
}

std::optional<Image> Image::Decode(std::string_view bytes)
{
    // Measure would accept an SVG as well, so the signature is checked here first.
    if (!(IsPng(bytes) || IsJpeg(bytes)) || !Measure(bytes))
        return {};
    return Load(bytes, IsPng(bytes) ? &IMG_LoadPNG_RW : &IMG_LoadJPG_RW);
}

std::optional<Image> Image::DecodeSvg(std::string_view text)
{
    return MeasureSvg(text) ? Load(text, &IMG_LoadSVG_RW) : std::nullopt;
}

std::optional<PixelSize> Image::Measure(std::string_view bytes)
{
    if (bytes.size() > kMaxFileSize)
        return {};
    return IsPng(bytes) ? MeasurePng(bytes) : IsJpeg(bytes) ? MeasureJpeg(bytes) : MeasureSvg(bytes);
}

Color Image::At(int x, int y) const
{
    // Only the end of the whole buffer is checked, by at(), which throws. An x equal to the width
    // lands on the next row, so callers keep x in range.
    const std::uint8_t* pixel = &rgba.at(4 * (std::size_t(y) * width + x));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::Set(int x, int y, Color color)
{
    std::uint8_t* pixel = &rgba.at(4 * (std::size_t(y) * width + x));
    for (const float channel : {color.r, color.g, color.b, color.a})
        *pixel++ = ToByte(channel);
}

Image Image::Resized(int newWidth, int newHeight) const
{
    Image resized(newWidth, newHeight);
    if (rgba.empty())
        return resized;
    for (int y = 0; y < newHeight; ++y) {
        // Each new pixel averages the block of old ones that it covers. From 10 rows to 4, row 1
        // takes rows 2 to 4. When enlarging, a block would be empty, so it is held to at least one
        // row and column: from 2 rows to 4, the rows read are 0, 0, 1, 1.
        const int top = y * height / newHeight;
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            Color sum = Color::Clear();
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    sum = sum + At(column, row);
            resized.Set(x, y, sum * (1.0f / float((bottom - top) * (right - left))));
        }
    }
    return resized;
}

bool Image::SavePng(const std::filesystem::path& file) const
{
    // SDL wants a pointer that is not const, but the surface only borrows the pixels: it is read
    // for saving, and freeing it leaves them alone.
    void* pixels = const_cast<std::uint8_t*>(rgba.data());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
