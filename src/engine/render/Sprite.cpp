#include "engine/render/Sprite.h"

#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

#include <cmath>

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    auto sprite = std::make_shared<Sprite>();
    const std::vector<float> slice = Svg::Numbers(texture->SvgAttribute("data-slice"));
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

bool Sprite::isOpaqueInside() const
{
    if (opaqueInside)
        return *opaqueInside;
    const Image& image = _texture->pixels();
    // Image rows run from the top, the sprite's rectangle from the bottom.
    const int left = static_cast<int>(std::ceil(_uvRect.x * float(image.width) + _border.x));
    const int right = static_cast<int>(std::floor(_uvRect.max().x * float(image.width) - _border.z));
    const int top = static_cast<int>(std::ceil((1 - _uvRect.max().y) * float(image.height) + _border.w));
    const int bottom = static_cast<int>(std::floor((1 - _uvRect.y) * float(image.height) - _border.y));
    bool opaque = _border != Vec4{} && left < right && top < bottom;
    for (int y = std::max(top, 0); opaque && y < std::min(bottom, image.height); ++y)
        for (int x = std::max(left, 0); opaque && x < std::min(right, image.width); ++x)
            opaque = image.rgba[4 * (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) + 3] == 255;
    opaqueInside = opaque;
    return opaque;
}

Vec2 Sprite::size() const
{
    return Scale(_texture->size(), _uvRect.size());
}
