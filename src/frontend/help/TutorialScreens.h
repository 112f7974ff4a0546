#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class AudioClip;
class FadeUI;
class FooterCanvas;
class UiRect;
class UiText;

/// The help pages of the settings overlay: a strip of pages that slides sideways. Time stands still while it is up.
class TutorialScreens final : public Component {
public:
    static void Describe(Fields<TutorialScreens>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    void OnFrame() override;

    /// Opens on the first page.
    void Show();
    /// Going past the last page closes the help.
    void SetActiveScreen(int page);
    void SetFooter(int page);
    void CheckShowHotspotButton();
    void DisableHotspotButton() { hotspotFooterButton->SetActive(false); }
    /// By the share of the strip's length.
    void LerpScreenPosition(float share);

    Event<> onTutorialClosed;
    Event<> onHotSpotSelected;
    std::vector<Ref<FadeUI>> fadeUIs;
    int index = 0;

private:
    bool offersHotSpot() const;

    Ref<UiRect> moveRectTransform;
    std::vector<Ref<SceneObject>> screens;
    std::vector<Ref<SceneObject>> pointers;
    Ref<UiText> textCommon;
    std::vector<std::string> ids;  // the caption's term for each page
    Ref<FooterCanvas> footerCanvas;
    Ref<SceneObject> hotspotFooterButton;
    int hotspotFooterButtonIndex = 2;
    std::shared_ptr<AudioClip> tutorialBgm;
    bool skip = false;

    float timeLerp = 0;
    float lerpMove = 0;
};
