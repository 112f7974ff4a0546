#pragma once

#include "engine/data/Asset.h"

class Material;
class Texture;

/// The colours of a creature's face, and of its horns, hands and feet.
class ZupletPalette final : public Asset {
public:
    static void Describe(Fields<ZupletPalette>& fields);

    /// Gives a face material these colours and that atlas.
    void Paint(Material& face, const std::shared_ptr<Texture>& faceTexture) const;

    Color _skinColor = Color::White();
    Color _mouthColor{1, 0, 0, 1};
    Color _innerMouthColor{0, 0, 1, 1};
    Color _hornsColor{0, 1, 0, 1};
};
