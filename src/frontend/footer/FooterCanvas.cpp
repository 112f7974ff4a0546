/*
 * Instantiates the footer bar from a template and remembers the terms and sprites it came with, so
 * that a screen can replace a hint and a later one can get the default back. When a screen comes
 * up, its FooterButtons pushes its wishes to the shared FooterCanvas. The canvas also follows the
 * access point's start and stop events while it is active.
 */
#include "frontend/footer/FooterCanvas.h"

#include "controllers/lan/NetworkServerStates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/footer/FooterInfo.h"
#include "frontend/hotspot/AccessPoint.h"

void FooterCanvas::Describe(Fields<FooterCanvas>& fields)
{
    fields.Add("footerTemplate", &FooterCanvas::footerTemplate);
}

void FooterCanvas::OnCreate()
{
    const Ref<SceneObject> bar = Instantiate(footerTemplate, object());
    bar->SetName("footer_info");
    bar->SetSiblingIndex(0);
    footerInfo = bar->GetComponent<FooterInfo>();
    // The defaults must be read before the first UpdateTexts or UpdateImages, which overwrite what
    // the bar shows.
    leftDefaultIDS = footerInfo->leftText->term();
    rightDefaultIDS = footerInfo->rightText->term();
    leftDefaultSprite = footerInfo->defaultSprite(true);
    rightDefaultSprite = footerInfo->defaultSprite(false);
}

void FooterCanvas::OnActivate()
{
    if (const auto states = LocalNetworkStates()) {
        states->onApStartedEvent.Subscribe(this, &FooterCanvas::OnApStarted);
        // One handler serves both events, because CheckShowHotspotInfo asks for the access point's
        // state afresh and so hides the details after a stop.
        states->onApStoppedEvent.Subscribe(this, &FooterCanvas::OnApStarted);
    }
    CheckShowHotspotInfo(true);
}

void FooterCanvas::OnDeactivate()
{
    if (const auto states = LocalNetworkStates()) {
        states->onApStartedEvent.UnsubscribeAll(this);
        states->onApStoppedEvent.UnsubscribeAll(this);
    }
}

void FooterCanvas::UpdateButtons(bool left, bool right)
{
    footerInfo->leftButton->SetActive(left);
    footerInfo->rightButton->SetActive(right);
}

void FooterCanvas::UpdateTexts(const std::string& leftIDS, const std::string& rightIDS)
{
    footerInfo->leftText->SetTerm(leftIDS.empty() ? leftDefaultIDS : leftIDS);
    footerInfo->rightText->SetTerm(rightIDS.empty() ? rightDefaultIDS : rightIDS);
}

void FooterCanvas::UpdateImages(const std::shared_ptr<Sprite>& leftSprite, const std::shared_ptr<Sprite>& rightSprite)
{
    footerInfo->leftImage->SetSprite(leftSprite ? leftSprite : leftDefaultSprite);
    footerInfo->rightImage->SetSprite(rightSprite ? rightSprite : rightDefaultSprite);
}

void FooterCanvas::CheckShowHotspotInfo(bool wanted)
{
    // Without network states a wish to show leaves the panel as it is. A wish to hide still goes
    // through, since it needs no state.
    if (wanted && !LocalNetworkStates())
        return;
    const bool isShown = wanted && IsAccessPointOn();
    footerInfo->hotspotInfoParent->SetActive(isShown);
    // The name and password are written again at each showing, so they match the access point of
    // that moment.
    if (isShown)
        ShowAccessPoint(*footerInfo->SSIDText, *footerInfo->passText);
}

void FooterButtons::Describe(Fields<FooterButtons>& fields)
{
    fields.Add("footerCanvas", &FooterButtons::footerCanvas);
    fields.Add("showFooter", &FooterButtons::showFooter);
    fields.Add("leftButton", &FooterButtons::leftButton);
    fields.Add("leftCustomIDS", &FooterButtons::leftCustomIDS);
    fields.Add("leftCustomSprite", &FooterButtons::leftCustomSprite);
    fields.Add("rightButton", &FooterButtons::rightButton);
    fields.Add("rightCustomIDS", &FooterButtons::rightCustomIDS);
    fields.Add("rightCustomSprite", &FooterButtons::rightCustomSprite);
    fields.Add("hotspotInfo", &FooterButtons::hotspotInfo);
}

void FooterButtons::OnActivate()
{
    footerCanvas->object().SetActive(showFooter);
    // A hidden footer keeps its old hints; the next screen that shows it sets them all anew.
    if (!showFooter)
        return;
    footerCanvas->UpdateButtons(leftButton, rightButton);
    footerCanvas->UpdateTexts(leftCustomIDS, rightCustomIDS);
    footerCanvas->UpdateImages(leftCustomSprite, rightCustomSprite);
    // Has to come after SetActive, because the canvas's own OnActivate asks for the details to be
    // shown. A screen with hotspotInfo off must have the last word.
    footerCanvas->CheckShowHotspotInfo(hotspotInfo);
}
