/*
 * Makes sprites, each a rectangle of a texture with an optional border, and finds which parts of
 * them are opaque. `Create` takes the border from an SVG attribute, and `Describe` lets content
 * give it. `opacity()` and `maskParts()` go through the texture's pixels on first use and keep the
 * answer. The four yes-or-no questions each read one field of what `opacity()` kept.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

#include <array>
#include <cmath>
#include <limits>

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    auto sprite = std::make_shared<Sprite>();
    const std::vector<float> slice = Svg::Numbers(texture->SvgAttribute("data-slice"));
    // One number serves all four sides; four stand for left, bottom, right and top, as `opacity()`
    // uses them.
    if (slice.size() == 1)
        sprite->_border = {slice[0], slice[0], slice[0], slice[0]};
    else if (slice.size() == 4)
        sprite->_border = {slice[0], slice[1], slice[2], slice[3]};
    else if (!slice.empty())
        throw DataError(fmt::format("{}: data-slice takes one number or four", texture->path));
    sprite->name = texture->name;
    sprite->_texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Open(const std::string& path)
{
    return Content::Find(path + ".yaml") ? nullptr : Create(Content::Load<Texture>(path));
}

void Sprite::Describe(Fields<Sprite>& fields)
{
    fields.Add("texture", &Sprite::_texture);
    fields.Add("uvRect", &Sprite::_uvRect);
    fields.Add("border", &Sprite::_border);
}

void Sprite::OnLoaded()
{
    if (!_texture)
        throw DataError("a sprite needs a texture");
}

namespace {

/// Whether every pixel in the columns from `left` and the rows from `top`, up to but not including the ends, is opaque.
bool IsOpaque(const Image& image, int left, int right, int top, int bottom)
{
    // Without this, an empty range, as where opposite borders meet, would pass for opaque, since
    // no pixel could fail.
    if (left >= right || top >= bottom)
        return false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x)
            if (image.rgba[4 * (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) + 3] != 255)
                return false;
    return true;
}

bool IsWhite(const Image& image, int left, int right, int top, int bottom)
{
    if (left >= right || top >= bottom)
        return false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x)
            for (int channel = 0; channel < 4; ++channel)
                if (image.rgba[4 * (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) + channel] != 255)
                    return false;
    return true;
}

}  // namespace

const Sprite::Opacity& Sprite::opacity() const
{
    if (opaque)
        return *opaque;
    const Image& image = _texture->pixels();
    // Image rows run from the top, the sprite's rectangle from the bottom.
    const int outerLeft = static_cast<int>(std::ceil(_uvRect.x * float(image.width)));
    // Rounded inward on every side, to leave out pixels that the rectangle covers only in part.
    // For the top half of an image 100 high, the outer rows are 0 to 49.
    const int outerRight = static_cast<int>(std::floor(_uvRect.max().x * float(image.width)));
    const int outerTop = static_cast<int>(std::ceil((1 - _uvRect.max().y) * float(image.height)));
    const int outerBottom = static_cast<int>(std::floor((1 - _uvRect.y) * float(image.height)));
    const int left = static_cast<int>(std::ceil(_uvRect.x * float(image.width) + _border.x));
    const int right = static_cast<int>(std::floor(_uvRect.max().x * float(image.width) - _border.z));
    // The border is in pixels: with 20 at the top and 10 at the bottom, a whole image 100 high
    // keeps rows 20 to 89.
    const int top = static_cast<int>(std::ceil((1 - _uvRect.max().y) * float(image.height) + _border.w));
    const int bottom = static_cast<int>(std::floor((1 - _uvRect.y) * float(image.height) - _border.y));
    // Without a border, or with a middle that is not opaque, all four answers are false. `across`
    // adds the left and right borders beside the middle, `upAndDown` those above and below it, and
    // `white` looks two pixels past it on every side.
    const bool inside = _border != Vec4{} && IsOpaque(image, left, right, top, bottom);
    opaque = Opacity{.inside = inside,
                     .across = inside && IsOpaque(image, outerLeft, outerRight, top, bottom),
                     .upAndDown = inside && IsOpaque(image, left, right, outerTop, outerBottom),
                     .white = inside && IsWhite(image, left - 2, right + 2, top - 2, bottom + 2)};
    return *opaque;
}

bool Sprite::isOpaqueInside() const
{
    return opacity().inside;
}

bool Sprite::isOpaqueAcross() const
{
    return opacity().across;
}

bool Sprite::isOpaqueUpAndDown() const
{
    return opacity().upAndDown;
}

bool Sprite::isWhiteInside() const
{
    return opacity().white;
}

const std::vector<Sprite::MaskPart>& Sprite::maskParts() const
{
    if (parts)
        return *parts;
    const Image& image = _texture->pixels();
    const int width = image.width, height = image.height;
    // A cell of the square is opaque where every pixel that a filtered read inside it may take is, with one to spare
    // on every side, as the reads are placed to a fraction of a pixel. The outermost cells never are: there the mask
    // also fades out over the last pixel of its rectangle.
    constexpr int kCells = 16;
    // In an image 64 wide, cell 1 covers pixels 4 to 7. Filtered reads inside it take 3 to 8, and
    // the spare makes that 2 to 9: this gives 2 for the start, and 6 for the next cell, whose
    // added 4 makes the excluded end 10.
    const auto firstTexel = [](int cell, int size) {
        return static_cast<int>(std::floor(float(cell) / kCells * float(size) - 0.5f)) - 1;
    };
    const auto isOpaque = [&](int column, int row) {
        if (column == 0 || row == 0 || column == kCells - 1 || row == kCells - 1)
            return false;
        const int left = firstTexel(column, width), right = firstTexel(column + 1, width) + 4;
        const int bottom = firstTexel(row, height), top = firstTexel(row + 1, height) + 4;
        // Image rows run from the top.
        return IsOpaque(image, left, right, height - top, height - bottom);
    };
    std::vector<std::array<bool, kCells>> rows(kCells);
    bool isAnyOpaque = false;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            isAnyOpaque |= rows[std::size_t(row)][std::size_t(column)] = isOpaque(column, row);
    // Set before the early return, so that an empty answer is kept too.
    parts.emplace();
    if (!isAnyOpaque)
        return *parts;

    constexpr float kFar = std::numeric_limits<float>::infinity();
    // With infinite outer edges the parts leave no gap, even beyond the square.
    const auto edge = [&](int cell) { return cell == 0 ? -kFar : cell == kCells ? kFar : float(cell) / kCells; };
    // Rows alike make one band, and cells alike in a row one part.
    for (int row = 0; row < kCells;) {
        // If all inner cells are opaque, this makes five parts: row 0 whole, rows 1 to 14 split
        // into cell 0, cells 1 to 14 and cell 15, and row 15 whole. The opaque one runs from
        // 0.0625 to 0.9375 each way.
        int end = row + 1;
        while (end < kCells && rows[std::size_t(end)] == rows[std::size_t(row)])
            ++end;
        const std::array<bool, kCells>& cells = rows[std::size_t(row)];
        for (int column = 0; column < kCells;) {
            int last = column + 1;
            while (last < kCells && cells[std::size_t(last)] == cells[std::size_t(column)])
                ++last;
            parts->push_back({edge(column), edge(last), edge(row), edge(end), cells[std::size_t(column)]});
            column = last;
        }
        row = end;
    }
    return *parts;
}

Vec2 Sprite::size() const
{
    // The border is included: half the width of a 256 by 128 texture gives 128 by 128.
    return Scale(_texture->size(), _uvRect.size());
}
