/*
 * Holds the content from which ZupletsFactory draws one kind of creature: the pools, the shape and
 * subtype that they belong to, and the rules for which palette goes with which body.
 */
#pragma once

#include "creatures/generation/ZupletSkin.h"

/// The pools from which Zuplets of one family and shape are drawn. An empty pool gives null.
class ProceduralConfig final : public Asset {
public:
    /// The palette goes only with these bodies.
    struct PaletteRestriction {
        static void Describe(Fields<PaletteRestriction>& fields);

        std::shared_ptr<ZupletPalette> _palette;
        std::vector<std::shared_ptr<Material>> _allowedBodyMaterials;
    };

    static void Describe(Fields<ProceduralConfig>& fields);

    std::shared_ptr<Material> GetRandomBodyMaterial() const;
    std::shared_ptr<Mesh> GetRandomArmsMesh() const;
    std::shared_ptr<Mesh> GetRandomFaceMesh() const;
    std::shared_ptr<Texture> GetRandomFaceTexture() const;
    Ref<SceneObject> GetRandomHeadProp() const;
    // Takes the body already drawn, and gives a palette even if the pool is empty or nothing in it
    // suits.
    std::shared_ptr<ZupletPalette> GetRandomZupletPalette(const std::shared_ptr<Material>& bodyMaterial) const;

    // The factory picks the scene templates by this shape, so it must agree with the factory list
    // that holds the config.
    ZupletShape _shape = ZupletShape::Square;
    ZupletFamilySubType _familySubtype = ZupletFamilySubType::Light;
    std::vector<std::shared_ptr<Mesh>> _faceMeshes;
    std::vector<Ref<SceneObject>> _headProps;
    std::vector<std::shared_ptr<Material>> _bodyMaterials;
    std::vector<std::shared_ptr<Mesh>> _arms;
    std::vector<std::shared_ptr<ZupletPalette>> _facePalettes;
    // The factory also searches these to tell the subtype of a finished skin, so a texture shared
    // between subtypes counts for the first config found.
    std::vector<std::shared_ptr<Texture>> _faceTextures;
    std::shared_ptr<AnimatorController> _animatorController;     // in levels
    std::shared_ptr<AnimatorController> _hubAnimatorController;  // everywhere else
    std::shared_ptr<ZupletSfxPack> _sfxPack;
    std::vector<PaletteRestriction> _paletteRestrictions;

private:
    bool Suits(const std::shared_ptr<ZupletPalette>& palette, const std::shared_ptr<Material>& bodyMaterial) const;
};
