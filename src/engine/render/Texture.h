#pragma once

#include "engine/data/Asset.h"
#include "engine/render/Image.h"

/// A picture to draw with: a PNG, JPEG or SVG of the content (named without its ending), or pixels made by code.
/// A file is decoded only when its pixels are first needed. Texture coordinates start at the bottom left.
class Texture : public Asset {
public:
    /// Rows from the top, `end` excluded.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// A change that waits for the graphics card, for a texture whose pixels only the card holds.
    struct Patch {
        int x = 0;
        int y = 0;  // from the top
        Image pixels;
    };

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    static std::shared_ptr<Texture> Create(Image pixels);
    /// From a PNG or JPEG in memory; null when it is broken or oversized.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> Open(const std::string& path);

    int width() const { return pixelSize.width; }
    int height() const { return pixelSize.height; }
    Vec2 size() const { return {float(width()), float(height())}; }

    /// Blank for a texture that only the card holds.
    const Image& pixels() const;
    /// Starts decoding an SVG file on another thread, for `pixels` to take when it is first asked; drawing it takes
    /// much longer than reading a PNG. Does nothing for other pictures, or where the pixels are in already.
    void DecodeAhead();
    /// Lets go of a decoding that `pixels` will not take.
    void ForgetAhead() const;
    /// Its pixels are still those of a file, and can be decoded again.
    bool isFromFile() const { return !fileBytes.empty(); }
    /// Frees the pixels, if `pixels` can get them back or the card is to hold the only copy.
    void ReleasePixels();
    /// Only the graphics card has the pixels, which it has to give back before it lets go of its copy.
    bool isHeldByCard() const { return !keepsPixels && !isFromFile() && image.rgba.empty(); }
    /// The texture takes the size of the image.
    void SetPixels(Image pixels);
    /// Overwrites the part whose top left corner is (`x`, `y`), counted from the top. It must lie inside.
    void SetRegion(int x, int y, const Image& patch);

    /// An attribute of an SVG's root element; empty when there is none.
    std::string SvgAttribute(std::string_view attribute) const;
    /// The rows that were written since the last call, which the graphics card has yet to see.
    Rows TakeChangedRows() { return std::exchange(changedRows, {}); }
    /// The same for a texture that the card holds.
    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

    /// Smooths the picture when it is drawn small. Switch it off for one that changes often.
    bool hasMipmaps = true;
    /// Off shows each pixel as a sharp square.
    bool isSmooth = true;
    /// Off lets the graphics card hold the only copy of pixels made by code, once it has them: for a large picture
    /// that is written a piece at a time.
    bool keepsPixels = true;
    /// All of a texture, in texture coordinates.
    static constexpr Rect kWhole{0, 0, 1, 1};
    /// Where a camera's last picture in it drew anything, in texture coordinates: around it lies only a colour with no
    /// opacity, which adds nothing to what the picture is laid over. The whole texture unless such a camera says so,
    /// and again once code writes its pixels.
    Rect drawnPart = kWhole;

protected:
    void ResetPixels(PixelSize newSize);

private:
    PixelSize pixelSize;
    std::string fileBytes;
    mutable Image image;
    mutable std::shared_ptr<struct TextureDecoding> ahead;
    Rows changedRows;
    std::vector<Patch> patches;
};

/// A texture that a camera draws into or a video plays on. In content it is a file of its own, so that both sides can
/// name it: `{class: RenderTexture, size: [640, 360]}`. What a camera drew is not among its `pixels()`.
class RenderTexture final : public Texture {
public:
    RenderTexture();

    static std::shared_ptr<RenderTexture> Create(int width, int height);
    static void Describe(Fields<RenderTexture>& fields);

    void OnLoaded() override;
    void Clear(Color color);

private:
    std::array<int, 2> _size{256, 256};
};
