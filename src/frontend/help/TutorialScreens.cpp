/*
 * Pages through the help and slides the strip to the chosen page. SetActiveScreen changes index,
 * which the dots, the caption, the footer and the slide all follow, and restarts the slide;
 * OnFrame reads the input and then moves the strip a little further. The slide runs on unscaled
 * time because activation pauses the game. Closing is only announced through onTutorialClosed, and
 * hiding the pages is up to the listener.
 */
#include "frontend/help/TutorialScreens.h"

#include "controllers/ServerInputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/time/TimeScaler.h"
#include "frontend/footer/FooterCanvas.h"
#include "frontend/hotspot/AccessPoint.h"

namespace {

constexpr float kPageWidth = 1920;
constexpr float kSlideRate = 5;

}  // namespace

void TutorialScreens::Describe(Fields<TutorialScreens>& fields)
{
    fields.Add("moveRectTransform", &TutorialScreens::moveRectTransform);
    fields.Add("screens", &TutorialScreens::screens);
    fields.Add("pointers", &TutorialScreens::pointers);
    fields.Add("fadeUIs", &TutorialScreens::fadeUIs);
    fields.Add("textCommon", &TutorialScreens::textCommon);
    fields.Add("ids", &TutorialScreens::ids);
    fields.Add("footerCanvas", &TutorialScreens::footerCanvas);
    fields.Add("hotspotFooterButton", &TutorialScreens::hotspotFooterButton);
    fields.Add("hotspotFooterButtonIndex", &TutorialScreens::hotspotFooterButtonIndex);
    fields.Add("tutorialBgm", &TutorialScreens::tutorialBgm);
    fields.Add("skip", &TutorialScreens::skip);
}

void TutorialScreens::OnActivate()
{
    TimeScaler::instance->Pause();
    if (tutorialBgm)
        if (const auto audio = MainSystem::audioManager())
            audio->PlayMusic(tutorialBgm, -1);
    SetFooter(index);
}

void TutorialScreens::OnDeactivate()
{
    // The scaler can be gone by now, and then there is no pause left to lift.
    if (TimeScaler::instance)
        TimeScaler::instance->Resume();
    DisableHotspotButton();
}

void TutorialScreens::OnBegin()
{
    if (skip)
        onTutorialClosed();
}

void TutorialScreens::OnFrame()
{
    const ServerInputManager& input = *ServerInputManager::instance;
    // One chain, so a frame acts on one input at most, with going forward first.
    if (input.IsButtonDown(InputAction::Accept) || Input::KeyDown(KeyCode::RightArrow))
        SetActiveScreen(index + 1);
    else if (index == 0 && Input::KeyDown(KeyCode::Escape))
        onTutorialClosed();
    else if (input.IsButtonDown(InputAction::Back) || Input::KeyDown(KeyCode::LeftArrow))
        SetActiveScreen(index - 1);
    else if (input.IsButtonDown(InputAction::HotSpot) && offersHotSpot())
        onHotSpotSelected();

    // At a rate of 5 this reaches 1 after 0.2 seconds and stays there.
    timeLerp = Clamp01(timeLerp + kSlideRate * Time::unscaledDelta());
    // Starts from the present position and not from the old page, so a page change in mid-slide
    // carries on without a jump. Once timeLerp is 1 the strip sits exactly on its page.
    lerpMove = Lerp(lerpMove, static_cast<float>(index) / static_cast<float>(screens.size()), timeLerp);
    LerpScreenPosition(lerpMove);
}

void TutorialScreens::Show()
{
    object().SetActive(true);
    SetActiveScreen(0);
    // SetActiveScreen has just set this to 0, which would slide the strip in from the page last
    // read. With 1 the next frame goes straight to the first page.
    timeLerp = 1;
    // Its first frame is drawn before it gets a step of its own.
    LerpScreenPosition(0);
}

void TutorialScreens::SetActiveScreen(int page)
{
    if (page < 0)
        return;
    if (page >= std::ssize(screens))
        return onTutorialClosed();
    index = page;
    // There may be more or fewer dots than pages; a page without a dot just lights none.
    for (int dot = 0; dot < std::ssize(pointers); ++dot)
        pointers[dot]->SetActive(dot == index);
    // An empty list leaves the caption alone, but a list in use needs a term for every page, as
    // at() throws past its end.
    if (!ids.empty())
        textCommon->SetTerm(ids.at(index));
    timeLerp = 0;
    // Comes after index is set, because the hotspot check reads index and not the page passed in.
    SetFooter(page);
}

void TutorialScreens::SetFooter(int page)
{
    // The left hint shows from the second page on, as the first has nothing before it.
    footerCanvas->UpdateButtons(page > 0, true);
    CheckShowHotspotButton();
}

bool TutorialScreens::offersHotSpot() const
{
    // OnFrame uses the same test, so the input works only where the button is shown.
    return index == hotspotFooterButtonIndex && LocalNetworkStates();
}

void TutorialScreens::CheckShowHotspotButton()
{
    hotspotFooterButton->SetActive(offersHotSpot());
}

void TutorialScreens::LerpScreenPosition(float share)
{
    // The share times the page count gives whole pages: page 1 of 4 has a share of 0.25, and 0.25
    // * 4 * -1920 moves the strip 1920 to the left.
    moveRectTransform->SetAnchoredPosition({share * static_cast<float>(screens.size()) * -kPageWidth, 0});
}
