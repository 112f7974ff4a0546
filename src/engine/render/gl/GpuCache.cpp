#include "engine/render/gl/GpuCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace {

/// The rows from the bottom one up, with alpha multiplied in so that clear pixels never bleed their colour.
std::vector<std::uint8_t> ForUpload(const Image& image, Texture::Rows rows)
{
    const std::size_t rowSize = 4 * std::size_t(image.width);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(rowSize * (rows.end - rows.first));
    for (int row = rows.end - 1; row >= rows.first; --row)
        bytes.insert(bytes.end(), image.rgba.begin() + row * rowSize, image.rgba.begin() + (row + 1) * rowSize);
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        for (std::size_t i = pixel; alpha < 255 && i < pixel + 3; ++i)
            bytes[i] = static_cast<std::uint8_t>((bytes[i] * alpha + 127) / 255);
    }
    return bytes;
}

/// The card's picture as a texture holds it: rows from the top, with straight alpha. Colour is exact where it was white
/// or opaque.
Image ReadBack(GLuint name, PixelSize size)
{
    std::vector<std::uint8_t> bytes(4 * std::size_t(size.width) * std::size_t(size.height));
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    Image image(size.width, size.height);
    const std::size_t rowSize = 4 * std::size_t(size.width);
    for (int row = 0; row < size.height; ++row)
        std::copy_n(bytes.begin() + std::ptrdiff_t((size.height - 1 - row) * rowSize), rowSize,
                    image.rgba.begin() + std::ptrdiff_t(row * rowSize));
    for (std::size_t pixel = 0; pixel < image.rgba.size(); pixel += 4) {
        const unsigned alpha = image.rgba[pixel + 3];
        for (std::size_t i = pixel; alpha > 0 && alpha < 255 && i < pixel + 3; ++i)
            image.rgba[i] = static_cast<std::uint8_t>(std::min(255U, (image.rgba[i] * 255 + alpha / 2) / alpha));
    }
    return image;
}

/// The next mipmap: each pixel the mean of a square of four. An odd side leaves its last row or column out, and a side
/// of one pixel stays one. The bytes are premultiplied, so clear pixels bleed no colour.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& bytes, PixelSize from, PixelSize to)
{
    std::vector<std::uint8_t> half(4 * std::size_t(to.width) * std::size_t(to.height));
    const auto at = [&](int x, int y, int channel) {
        return unsigned{bytes[4 * (std::size_t(std::min(y, from.height - 1)) * std::size_t(from.width) +
                                   std::size_t(std::min(x, from.width - 1))) +
                              std::size_t(channel)]};
    };
    std::size_t out = 0;
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x)
            for (int channel = 0; channel < 4; ++channel)
                half[out++] =
                    static_cast<std::uint8_t>((at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                               at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel) + 2) /
                                              4);
    return half;
}

/// The driver's own mipmaps are drawn a level at a time, and in software each level waits for the drawing threads:
/// a few milliseconds even for a small icon, and a level's load meets dozens.
void UploadMipmaps(std::vector<std::uint8_t> bytes, PixelSize size)
{
    for (int level = 1; size.width > 1 || size.height > 1; ++level) {
        const PixelSize next{std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
        bytes = HalfSize(bytes, size, next);
        size = next;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
    }
}

}  // namespace

GpuCache::~GpuCache()
{
    for (const auto& [weak, copy] : textures) {
        const std::shared_ptr<Texture> texture = weak.lock();
        if (!texture || !texture->isHeldByCard())
            continue;
        // Changes that have not reached the card yet go on top of what it gives back.
        const std::vector<Texture::Patch> waiting = texture->TakePatches();
        texture->SetPixels(ReadBack(copy.name, copy.size));
        for (const Texture::Patch& patch : waiting)
            texture->SetRegion(patch.x, patch.y, patch.pixels);
    }
}

GLuint GpuCache::TextureOf(const std::shared_ptr<Texture>& texture)
{
    GlTexture& copy = textures[texture];
    copy.lastScene = scene;
    copy.lastFrame = frame;
    copy.isKept = copy.isKept || keepsWhatItMeets;
    const PixelSize size{texture->width(), texture->height()};
    Texture::Rows rows = texture->TakeChangedRows();
    if (copy.size != size) {
        copy.size = size;
        rows = {0, size.height};
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (rows.first < rows.end) {
        ++uploads;
        glBindTexture(GL_TEXTURE_2D, copy.name);
        std::vector<std::uint8_t> bytes = ForUpload(texture->pixels(), rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size.height - rows.end, size.width, rows.end - rows.first, GL_RGBA,
                        GL_UNSIGNED_BYTE, bytes.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture->hasMipmaps ? 16 : 0);
        if (texture->hasMipmaps && rows.first == 0 && rows.end == size.height)
            UploadMipmaps(std::move(bytes), size);
        else if (texture->hasMipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        texture->ReleasePixels();
    }
    const std::vector<Texture::Patch> patches = texture->TakePatches();
    for (const Texture::Patch& patch : patches) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        const std::vector<std::uint8_t> bytes = ForUpload(patch.pixels, {0, patch.pixels.height});
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, size.height - patch.y - patch.pixels.height, patch.pixels.width,
                        patch.pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }
    if (!patches.empty() && texture->hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy.name;
}

GlObject<GlKind::Texture>& GpuCache::CopyOf(const std::shared_ptr<Texture>& texture)
{
    TextureOf(texture);
    return textures[texture].name;
}

bool GpuCache::Holds(const std::shared_ptr<Texture>& texture) const
{
    const auto found = textures.find(texture);
    return found != textures.end() && found->second.size == PixelSize{texture->width(), texture->height()};
}

const GlGeometry& GpuCache::GeometryOf(const std::shared_ptr<Mesh>& mesh, int slot)
{
    GlMesh& copy = meshes[mesh];
    copy.isKept = copy.isKept || keepsWhatItMeets;
    if (copy.slots.empty())
        for (const Geometry& geometry : mesh->slots())
            copy.slots.emplace_back().Upload(geometry, GL_STATIC_DRAW);
    return copy.slots.at(slot);
}

const GlProgram& GpuCache::ProgramOf(const std::shared_ptr<Shader>& shader, const std::string& defines)
{
    if (const auto found = programs.find(ProgramKey{shader.get(), defines}); found != programs.end())
        return found->second;
    return programs.try_emplace({shader.get(), defines}, shader, defines).first->second;
}

void GpuCache::DropUnused()
{
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(textures, isGone);
    std::erase_if(meshes, isGone);
}

void GpuCache::DropBulk()
{
    DropBulk(false);
}

void GpuCache::DropBulkBeforeChange()
{
    DropBulk(true);
}

void GpuCache::DropBulk(bool keepsLastFrame)
{
    for (auto mesh = meshes.begin(); mesh != meshes.end();)
        mesh = std::exchange(mesh->second.isKept, false) ? std::next(mesh) : meshes.erase(mesh);
    // Small pictures that the last scene drew are mostly the interface, which the next one shows too. The rest would
    // pile up, since the content keeps every picture it has read.
    constexpr int kMostPixelsKept = 256 * 256;
    const int lastScene = std::exchange(scene, scene + 1);
    const auto isBulk = [&](const std::shared_ptr<Texture>& texture, const GlTexture& copy) {
        const bool isLarge =
            texture->width() * texture->height() > kMostPixelsKept && !(keepsLastFrame && copy.lastFrame >= frame - 1);
        return texture->isFromFile() && (isLarge || copy.lastScene < lastScene);
    };
    for (auto entry = textures.begin(); entry != textures.end();) {
        const std::shared_ptr<Texture> texture = entry->first.lock();
        const bool isKept = std::exchange(entry->second.isKept, false);
        entry = !isKept && texture && isBulk(texture, entry->second) ? textures.erase(entry) : std::next(entry);
    }
}
