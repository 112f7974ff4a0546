#pragma once

#include "engine/render/gl/GlProgram.h"

class Mesh;
class Texture;

/// The graphics card's copies of assets, made on first use and dropped once the asset is gone.
class GpuCache {
public:
    GpuCache() = default;
    /// Gives back the pixels of the textures that it holds alone.
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    /// Brings the copy up to date. Its alpha is premultiplied, and its rows start at the bottom.
    GLuint TextureOf(const std::shared_ptr<Texture>& texture);
    /// `TextureOf`, as the object itself, for another texture of the same size and with a single level to be swapped
    /// in: from then on the texture shows what that one holds, and uploads go to it.
    GlObject<GlKind::Texture>& CopyOf(const std::shared_ptr<Texture>& texture);
    /// The card has the texture's pixels, at its size.
    bool Holds(const std::shared_ptr<Texture>& texture) const;
    const GlGeometry& GeometryOf(const std::shared_ptr<Mesh>& mesh, int slot);
    const GlProgram& ProgramOf(const std::shared_ptr<Shader>& shader, const std::string& defines);
    bool HasProgram(const std::shared_ptr<Shader>& shader, const std::string& defines) const
    {
        return programs.contains(ProgramKey{shader.get(), defines});
    }

    void DropUnused();
    /// At a change of scene, drops the meshes, the large pictures and the pictures that the scene before did not draw,
    /// so that what the scenes use does not add up over a party. They come back when drawn. What was met while
    /// `keepsWhatItMeets` stays, for the scene that it was met for.
    void DropBulk();
    /// The same before the scene that is coming has woken, while only a screen in between is shown: what the last frame
    /// drew stays too, large or not.
    void DropBulkBeforeChange();
    /// Marks what is brought up to date meanwhile to be kept at the next `DropBulk`.
    bool keepsWhatItMeets = false;
    void EndFrame() { ++frame; }
    /// How many pictures the card holds.
    int textureCount() const { return static_cast<int>(textures.size()); }
    int programCount() const { return static_cast<int>(programs.size()); }
    /// How many times a picture went to the card, whole or in part.
    int uploadCount() const { return uploads; }

private:
    struct GlTexture {
        GlObject<GlKind::Texture> name;
        PixelSize size;
        int lastScene = 0;
        int lastFrame = 0;
        bool isKept = false;
    };
    struct GlMesh {
        std::vector<GlGeometry> slots;
        bool isKept = false;
    };
    void DropBulk(bool keepsLastFrame);

    /// Counts the changes of scene, and the frames.
    int scene = 0;
    int frame = 0;
    int uploads = 0;

    // Keyed by ownership, so that a new asset at an old address is never taken for the old one.
    std::map<std::weak_ptr<Texture>, GlTexture, std::owner_less<>> textures;
    std::map<std::weak_ptr<Mesh>, GlMesh, std::owner_less<>> meshes;
    using ProgramKey = std::pair<const Shader*, std::string_view>;
    /// Looks a program up without copying its defines, which a draw would otherwise do every time.
    struct ProgramOrder {
        using is_transparent = void;
        static ProgramKey View(const ProgramKey& key) { return key; }
        static ProgramKey View(const std::pair<const Shader*, std::string>& key) { return {key.first, key.second}; }
        bool operator()(const auto& a, const auto& b) const { return View(a) < View(b); }
    };
    std::map<std::pair<const Shader*, std::string>, GlProgram, ProgramOrder> programs;
};
