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

}  // namespace

GLuint GpuCache::TextureOf(const std::shared_ptr<Texture>& texture)
{
    GlTexture& copy = textures[texture];
    copy.lastScene = scene;
    const PixelSize size{texture->width(), texture->height()};
    Texture::Rows rows = texture->TakeChangedRows();
    if (copy.size != size) {
        copy.size = size;
        rows = {0, size.height};
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (rows.first < rows.end) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size.height - rows.end, size.width, rows.end - rows.first, GL_RGBA,
                        GL_UNSIGNED_BYTE, ForUpload(texture->pixels(), rows).data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture->hasMipmaps ? 16 : 0);
        if (texture->hasMipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        texture->ReleasePixels();
    }
    return copy.name;
}

const GlGeometry& GpuCache::GeometryOf(const std::shared_ptr<Mesh>& mesh, int slot)
{
    std::vector<GlGeometry>& slots = meshes[mesh];
    if (slots.empty())
        for (const Geometry& geometry : mesh->slots())
            slots.emplace_back().Upload(geometry, GL_STATIC_DRAW);
    return slots.at(slot);
}

const GlProgram& GpuCache::ProgramOf(const std::shared_ptr<Shader>& shader, const std::string& defines)
{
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
    meshes.clear();
    // Small pictures that the last scene drew are mostly the interface, which the next one shows too. The rest would
    // pile up, since the content keeps every picture it has read.
    constexpr int kMostPixelsKept = 256 * 256;
    const int lastScene = std::exchange(scene, scene + 1);
    std::erase_if(textures, [&](const auto& entry) {
        const std::shared_ptr<Texture> texture = entry.first.lock();
        return texture && texture->isFromFile() &&
               (texture->width() * texture->height() > kMostPixelsKept || entry.second.lastScene < lastScene);
    });
}
