#pragma once

#include "engine/render/gl/GlProgram.h"

class Mesh;
class Texture;

/// The graphics card's copies of assets, made on first use and dropped once the asset is gone.
class GpuCache {
public:
    /// Brings the copy up to date. Its alpha is premultiplied, and its rows start at the bottom.
    GLuint TextureOf(const std::shared_ptr<Texture>& texture);
    const GlGeometry& GeometryOf(const std::shared_ptr<Mesh>& mesh, int slot);
    const GlProgram& ProgramOf(const std::shared_ptr<Shader>& shader, const std::string& defines);

    void DropUnused();
    /// Drops meshes and large pictures, so that one scene's do not add up with the next's. They come back when drawn.
    void DropBulk();

private:
    struct GlTexture {
        GlObject<GlKind::Texture> name;
        PixelSize size;
    };

    // Keyed by ownership, so that a new asset at an old address is never taken for the old one.
    std::map<std::weak_ptr<Texture>, GlTexture, std::owner_less<>> textures;
    std::map<std::weak_ptr<Mesh>, std::vector<GlGeometry>, std::owner_less<>> meshes;
    std::map<std::pair<const Shader*, std::string>, GlProgram> programs;
};
