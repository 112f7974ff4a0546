#include "engine/render/Sprite.h"

#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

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

Vec2 Sprite::size() const
{
    return Scale(_texture->size(), _uvRect.size());
}
