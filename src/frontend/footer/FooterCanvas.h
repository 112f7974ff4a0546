#pragma once

#include "engine/scene/Component.h"

class FooterInfo;
class Sprite;

/// Makes an overlay's footer, and lets the screens change its hints. An empty term or sprite means the template's own.
class FooterCanvas final : public Component {
public:
    static void Describe(Fields<FooterCanvas>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void UpdateButtons(bool left, bool right);
    void UpdateTexts(const std::string& leftIDS, const std::string& rightIDS);
    void UpdateImages(const std::shared_ptr<Sprite>& leftSprite, const std::shared_ptr<Sprite>& rightSprite);
    void CheckShowHotspotInfo(bool wanted);

private:
    void OnApStarted() { CheckShowHotspotInfo(true); }

    Ref<SceneObject> footerTemplate;
    Ref<FooterInfo> footerInfo;
    std::string leftDefaultIDS, rightDefaultIDS;
    std::shared_ptr<Sprite> leftDefaultSprite, rightDefaultSprite;
};

/// What a screen wants of the footer whenever it comes up.
class FooterButtons final : public Component {
public:
    static void Describe(Fields<FooterButtons>& fields);

    void OnActivate() override;

private:
    Ref<FooterCanvas> footerCanvas;
    bool showFooter = true;
    bool leftButton = false, rightButton = false;
    std::string leftCustomIDS, rightCustomIDS;
    std::shared_ptr<Sprite> leftCustomSprite, rightCustomSprite;
    bool hotspotInfo = true;
};
