#pragma once

#include "creatures/ZupletSfxPack.h"
#include "creatures/generation/ZupletDNA.h"
#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/SceneObject.h"

class AnimationClip;
class AnimatorController;
class Material;
class Mesh;
class PropDef;
class Texture;
class ZupletPalette;

/// A creature's look. It is shared through a `std::shared_ptr`, so every holder sees a change of props.
struct ZupletSkin {
    /// Always gives a record; an invalid one is also reported.
    ZupletDNA ToZupletDNA() const;
    ZupletShape GetShape() const;
    bool IsShape(ZupletShape shape) const { return GetShape() == shape; }
    /// False for one that was drawn from an empty pool of body materials, which nothing can paint.
    bool hasColors() const { return bodyMaterial && facePalette; }
    void Dump() const;

    bool operator==(const ZupletSkin&) const = default;

    std::array<Ref<SceneObject>, kZupletUseCount> zupletTemplates;
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Mesh> arms;
    std::shared_ptr<Mesh> faceMesh;
    std::shared_ptr<ZupletPalette> facePalette;
    std::shared_ptr<Texture> faceTexture;
    Ref<SceneObject> ears;
    std::array<std::shared_ptr<AnimatorController>, kZupletUseCount> animatorControllers;
    std::array<std::shared_ptr<PropDef>, kPropTypeCount> propDefs;
    std::shared_ptr<ZupletSfxPack> sfxPack;
    std::shared_ptr<AnimationClip> danceAnimClipOverride;
};
