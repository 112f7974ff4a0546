#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Svg.h"

std::shared_ptr<Texture> Texture::Create(Image pixels)
{
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes)
{
    std::optional<Image> decoded = Image::Decode(bytes);
    return decoded ? Create(std::move(*decoded)) : nullptr;
}

std::shared_ptr<Texture> Texture::Open(const std::string& path)
{
    for (const char* ending : {".svg", ".png", ".jpg", ".jpeg"}) {
        if (!Content::Find(path + ending))
            continue;
        auto texture = std::make_shared<Texture>();
        std::string bytes = Content::ReadFile(path + ending);
        const std::optional<PixelSize> size = Image::Measure(bytes);
        if (!size)
            throw DataError(fmt::format("{}{}: the picture is broken, or larger than {} pixels a side", path, ending,
                                        Image::kMaxSide));
        texture->ResetPixels(*size);
        texture->fileBytes = std::move(bytes);
        return texture;
    }
    return Content::Find(path + ".yaml") ? Content::Load<RenderTexture>(path) : nullptr;
}

const Image& Texture::pixels() const
{
    if (!image.rgba.empty())
        return image;
    std::optional<Image> decoded = Image::Decode(fileBytes);
    if (!decoded)
        decoded = Image::DecodeSvg(fileBytes);
    if (!decoded && !fileBytes.empty())
        Log::Error("{}: the picture is broken", path);

    image = decoded ? std::move(*decoded) : Image(width(), height());
    if (PixelSize{image.width, image.height} != pixelSize)
        image = image.Resized(width(), height());
    return image;
}

void Texture::ReleasePixels()
{
    if (isFromFile() || !keepsPixels)
        image = {};
}

void Texture::SetPixels(Image pixels)
{
    ResetPixels({pixels.width, pixels.height});
    image = std::move(pixels);
}

void Texture::SetRegion(int x, int y, const Image& patch)
{
    if (x < 0 || y < 0 || x + patch.width > width() || y + patch.height > height())
        throw std::out_of_range("The region lies outside the texture");
    if (isHeldByCard()) {
        patches.push_back({x, y, patch});
        return;
    }
    pixels();
    fileBytes.clear();
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.rgba.begin() + 4 * row * patch.width, 4 * patch.width,
                    image.rgba.begin() + 4 * ((y + row) * width() + x));
    }
    const bool isFirstChange = changedRows.first == changedRows.end;
    changedRows = {isFirstChange ? y : std::min(changedRows.first, y), std::max(changedRows.end, y + patch.height)};
}

std::string Texture::SvgAttribute(std::string_view attribute) const
{
    return std::string(Svg::RootAttribute(fileBytes, attribute));
}

void Texture::ResetPixels(PixelSize newSize)
{
    pixelSize = newSize;
    fileBytes.clear();
    image = {};
    changedRows = {0, newSize.height};
    patches.clear();
}

RenderTexture::RenderTexture()
{
    hasMipmaps = false;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height)
{
    auto texture = std::make_shared<RenderTexture>();
    texture->_size = {width, height};
    texture->OnLoaded();
    return texture;
}

void RenderTexture::Describe(Fields<RenderTexture>& fields)
{
    fields.Add("size", &RenderTexture::_size);
}

void RenderTexture::OnLoaded()
{
    if (std::ranges::min(_size) < 1 || std::ranges::max(_size) > Image::kMaxSide)
        throw DataError(fmt::format("a render texture needs a size of 1 to {} pixels a side", Image::kMaxSide));
    ResetPixels({_size[0], _size[1]});
}

void RenderTexture::Clear(Color color)
{
    SetPixels(Image(width(), height(), color));
}
