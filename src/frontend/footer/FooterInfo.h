#pragma once

#include "engine/scene/Component.h"

class Sprite;
class UiImage;
class UiText;

/// The bar along the bottom of an overlay: a hint in each corner, and the access point's details.
class FooterInfo final : public Component {
public:
    static void Describe(Fields<FooterInfo>& fields);

    void OnBegin() override;
    /// What that side shows now, unless the master's pad has buttons of its own.
    std::shared_ptr<Sprite> defaultSprite(bool left) const;

    Ref<SceneObject> leftButton, rightButton;
    Ref<UiText> leftText, rightText;
    Ref<UiImage> leftImage, rightImage;
    Ref<SceneObject> hotspotInfoParent;
    Ref<UiText> SSIDText, passText;

private:
    std::shared_ptr<Sprite> xboxLeftImage, xboxRightImage;
};
