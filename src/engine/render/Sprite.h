#pragma once

#include "engine/data/Asset.h"

#include <optional>
#include <vector>

class Texture;

/// A picture for the interface or a `SpriteRenderer`: a picture file as it stands, or a YAML description of a part of
/// one. An SVG gives its nine-slice border in its root element, as `data-slice="24"` or "left bottom right top".
class Sprite final : public Asset {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Open(const std::string& path);
    static void Describe(Fields<Sprite>& fields);

    void OnLoaded() override;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// The part of the texture, 0 to 1 from the bottom left.
    Rect uvRect() const { return _uvRect; }
    /// In pixels.
    Vec2 size() const;
    /// Left, bottom, right and top, in pixels: what does not stretch when the sprite is sliced.
    Vec4 border() const { return _border; }
    /// Every pixel of the part between the borders is opaque, so a sliced sprite of full colour hides what lies behind
    /// its middle. Worked out from the pixels the first time it is asked.
    bool isOpaqueInside() const;
    /// The same for the middle rows from edge to edge, and for the middle columns from top to bottom, which a square
    /// card's straight sides leave opaque.
    bool isOpaqueAcross() const;
    bool isOpaqueUpAndDown() const;
    /// Every pixel between the borders is opaque white, and so are the two rings of pixels around them that smoothing
    /// may reach: the middle, drawn no smaller than its pixels, is then the plain colour that tints it.
    bool isWhiteInside() const;

    /// A rectangle of the square over which a mask stretches the whole picture, 0 to 1 from the bottom left, and
    /// whether a filtered read anywhere in it takes opaque pixels alone, when the picture is drawn no smaller than its
    /// pixels. The parts tile the plane: those along the square's edges reach out to infinity on their outer sides.
    struct MaskPart {
        float left, right, bottom, top;
        bool isOpaque;
    };
    /// Bands from the bottom up, each cut from left to right; empty where no part is opaque. Worked out from the
    /// pixels the first time it is asked.
    const std::vector<MaskPart>& maskParts() const;

private:
    struct Opacity {
        bool inside, across, upAndDown, white;
    };
    const Opacity& opacity() const;

    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
    Vec4 _border;
    mutable std::optional<Opacity> opaque;
    mutable std::optional<std::vector<MaskPart>> parts;
};
