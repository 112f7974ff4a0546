#pragma once

#include "creatures/generation/ZupletSkin.h"
#include "engine/scene/Component.h"

class UiImage;
class UiRawImage;

/// The flat picture of a Zuplet that the HUD and the menus show.
class Portrait final : public Component {
public:
    static void Describe(Fields<Portrait>& fields);

    Ref<UiImage> bodyColorImg, faceImg;
    Ref<UiRawImage> maskImg, outlineImg;
};

/// Styles portraits after a skin.
class PortraitFactory final : public Component {
public:
    /// The picture that stands for any of these meshes.
    struct MaskMesh {
        static void Describe(Fields<MaskMesh>& fields);

        std::vector<std::shared_ptr<Mesh>> meshes;
        std::shared_ptr<Texture> mask;
    };

    static void Describe(Fields<PortraitFactory>& fields);

    Ref<SceneObject> CreateNewPortrait(const ZupletSkin& skin, Ref<SceneObject> parent = {}) const;
    void UpdatePortrait(Portrait& portrait, const ZupletSkin& skin) const;

private:
    void PaintFace(Portrait& portrait, const ZupletSkin& skin) const;
    void PaintBody(Portrait& portrait, const ZupletSkin& skin) const;

    Ref<SceneObject> _portraitTemplate;
    std::vector<MaskMesh> _faceMasksByMeshes, _bodyMasksByMeshes, _outlineByMeshes;
    Color _bodyAdditiveColor = Color::Clear(), _faceAdditiveColor = Color::Clear();
};
