/*
 * Runs the menu scene's overlay, in which settings, sound, credits, help and hot spot screens take
 * turns. The menu entries switch through ShowOnly, which closes the others before opening the
 * next; Show and Hide also pause and resume the input manager and keep the showing flag. A
 * separate path starts with ShowFirstHelp: when that tutorial closes, a fade leads into the video
 * if there is one, and the video's own fade out ends in Hide.
 */
#include "frontend/overlays/ZupletsSettings.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGroup.h"
#include "foundation/MainSystemServer.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/SceneFader.h"
#include "foundation/time/TimeScaler.h"
#include "frontend/credits/CreditsScreen.h"
#include "frontend/help/TutorialScreens.h"
#include "frontend/hotspot/HotSpotSettings.h"
#include "frontend/overlays/SettingsScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "platform/video/ZupletsVideo.h"

#include <nlohmann/json.hpp>

void ZupletsSettings::Describe(Fields<ZupletsSettings>& fields)
{
    fields.Inherit<SimplePauseScreen>();
    fields.Add("settingsScreen", &ZupletsSettings::settingsScreen);
    fields.Add("creditsScreen", &ZupletsSettings::creditsScreen);
    fields.Add("zupletsVideoInstance", &ZupletsSettings::zupletsVideoInstance);
    fields.Add("zupletsVideoTemplate", &ZupletsSettings::zupletsVideoTemplate);
    fields.Add("hotSpotSettings", &ZupletsSettings::hotSpotSettings);
    fields.Add("phoneScreens", &ZupletsSettings::phoneScreens);
    fields.Add("keyPadScreens", &ZupletsSettings::keyPadScreens);
    fields.Add("footerCanvas", &ZupletsSettings::footerCanvas);
    fields.Operation("Back", &ZupletsSettings::Back);
    fields.Operation("HelpSelected", &ZupletsSettings::HelpSelected);
    fields.Operation("SoundSetupSelected", &ZupletsSettings::SoundSetupSelected);
    fields.Operation("CreditsSelected", &ZupletsSettings::CreditsSelected);
}

bool ZupletsSettings::IsVideoOnScreen()
{
    const auto settings = instance.As<ZupletsSettings>();
    // A video faded to alpha 0 no longer counts as on screen, so it does not keep Show from
    // opening the settings.
    return settings && settings->isPlayingVideo() && settings->zupletsVideoInstance->videoCanvasGroup()->alpha() > 0;
}

void ZupletsSettings::OnCreate()
{
    SimplePauseScreen::OnCreate();
    soundScreen->UpdateVolume();
    // Must be chosen before OnBegin, which subscribes to whichever set was picked.
    tutorialScreens = ServerInputManager::instance->networkInput() ? phoneScreens : keyPadScreens;
}

void ZupletsSettings::OnBegin()
{
    tutorialScreens->onHotSpotSelected.Subscribe(this, &ZupletsSettings::OnHotSpotSelected);
    MainSystemServer::server()->CheckFocus();
}

void ZupletsSettings::OnFrame()
{
    if (Input::KeyDown(KeyCode::P))
        Show();
    if (Input::KeyDown(KeyCode::O))
        Hide();
}

bool ZupletsSettings::isShowingHelpOrHotSpot() const
{
    return hotSpotSettings->object().activeSelf() || tutorialScreens->object().activeSelf();
}

void ZupletsSettings::TogglePausing()
{
    const ServerStates& states = *ServerInputManager::instance->states;
    // Help and hot spot screens are left through their own callbacks, so toggling does nothing
    // while either is up.
    if (isShowingHelpOrHotSpot() || states.currentState == states.loading)
        return;
    if (showing)
        Hide();
    else
        Show();
}

void ZupletsSettings::Show()
{
    if (isShowingHelpOrHotSpot() || IsVideoOnScreen())
        return;
    ShowPrincipalScreen();
    showing = true;
}

void ZupletsSettings::Hide()
{
    // Comes before showing is cleared, since the sound plays only while it is set.
    PlayCloseSfx();
    // The screens go first, so that the menu is whole again when the phones are sent its state.
    ShowOnly({});
    ServerInputManager::instance->Resume();
    showing = false;
    footerCanvas->SetActive(false);
}

void ZupletsSettings::OnDeviceTurnedAway()
{
    // The seats of those who have left fall free only when the settings close, and nobody is there to close them.
    if (showing && ServerInputManager::instance->connectedDevices.empty())
        Hide();
}

void ZupletsSettings::ShowPrincipalScreen()
{
    ShowOnly(settingsScreen);
    footerCanvas->SetActive(true);
    ServerInputManager::instance->Pause();
}

void ZupletsSettings::SoundSetupSelected()
{
    ShowOnly(soundScreen);
    // Sent after the switch, so that GetState already reports the sound screen as the active one.
    SendStateToMaster();
}

void ZupletsSettings::CreditsSelected()
{
    ShowOnly(creditsScreen);
    SendStateToMaster();
}

void ZupletsSettings::HelpSelected()
{
    ShowOnly(tutorialScreens);
    // Removing the handler first keeps it to one subscription however often help is opened.
    tutorialScreens->onTutorialClosed.Unsubscribe(this, &ZupletsSettings::TutorialClosed);
    tutorialScreens->onTutorialClosed.Subscribe(this, &ZupletsSettings::TutorialClosed);
    tutorialScreens->Show();
}

void ZupletsSettings::OnHotSpotSetupSelected()
{
    ShowOnly({});
    // The callback carries the way back: from here to the settings, from OnHotSpotSelected to the
    // tutorials.
    hotSpotSettings->Show({this, &ZupletsSettings::OnHotSpotBackFromSetup});
}

void ZupletsSettings::OnHotSpotSelected()
{
    ShowOnly({});
    hotSpotSettings->Show({this, &ZupletsSettings::OnHotSpotBackFromTutorials});
}

void ZupletsSettings::OnHotSpotBackFromSetup()
{
    ShowOnly(settingsScreen);
}

void ZupletsSettings::OnHotSpotBackFromTutorials()
{
    ShowOnly(tutorialScreens);
}

bool ZupletsSettings::isShowingCredits() const
{
    return creditsScreen->object().activeSelf();
}

void ZupletsSettings::ShowOnly(Ref<Component> screen)
{
    // A screen that closes lets time run, so the new one has to come last.
    for (const Ref<Component>& other :
         std::array<Ref<Component>, 5>{hotSpotSettings, settingsScreen, soundScreen, creditsScreen, tutorialScreens}) {
        // The requested screen is skipped, so one already open is not closed and reopened. An
        // empty argument closes all five.
        if (other && other != screen)
            other->object().SetActive(false);
    }
    if (screen)
        screen->object().SetActive(true);
}

void ZupletsSettings::ShowFirstHelp()
{
    ServerInputManager::instance->Pause();
    tutorialScreens->object().SetActive(true);
    // Unlike HelpSelected, this registers the handler that leads on to the video.
    tutorialScreens->onTutorialClosed.Subscribe(this, &ZupletsSettings::FirstTutorialFinished);
    footerCanvas->SetActive(true);
}

void ZupletsSettings::FirstTutorialFinished()
{
    // Removed at once, so that closing help later does not start the video again.
    tutorialScreens->onTutorialClosed.Unsubscribe(this, &ZupletsSettings::FirstTutorialFinished);
    if (zupletsVideoInstance)
        StartRoutine(CoTutorialToVideoTransition());
    else
        Hide();
}

Routine ZupletsSettings::CoTutorialToVideoTransition()
{
    if (const auto audio = MainSystem::audioManager())
        audio->StopMusic();
    // The copy lives as long as the routine, so the pages faded here are the ones restored at the
    // end.
    const std::vector<Ref<FadeUI>> pages = tutorialScreens->fadeUIs;
    for (const Ref<FadeUI>& fade : pages)
        fade->FadeOut(0);
    // Only the first page is watched; with no pages the wait ends at once.
    co_await While([&pages] { return !pages.empty() && pages.front()->GetAlpha() > 0; });

    SceneFader& fader = *SceneFader::instance;
    fader.SetBackGroundColor(Color::Black());
    co_await fader.CoFadeOut(fader.shortFadeTime, true);
    // The swap from tutorial to video happens while the fader has the screen covered.
    StartVideo();
    co_await fader.CoFadeIn(fader.shortFadeTime, true);
    // StartVideo has hidden the tutorials by now, so their pages can be made opaque again for the
    // next time help opens.
    for (const Ref<FadeUI>& fade : pages)
        fade->SetAlpha(1);
}

void ZupletsSettings::StartVideo()
{
    ZupletsVideo& video = *zupletsVideoInstance;
    // Cleared first so that a repeated start does not make the handlers run twice.
    video.onVideoStartedFadeOutEvent.UnsubscribeAll(this);
    video.onVideoStartedFadeOutEvent.Subscribe(this, &ZupletsSettings::OnVideoStartedFadeOutEvent);
    video.onVideoFinishedEvent.UnsubscribeAll(this);
    video.onVideoFinishedEvent.Subscribe(this, &ZupletsSettings::OnZupletsVideoFinished);
    video.PlayVideo();

    ServerInputManager::instance->SendWaitingScreen(true);
    tutorialScreens->object().SetActive(false);
    // Follows the closing of the tutorials, which may let time run.
    TimeScaler::instance->Pause();
    footerCanvas->SetActive(false);
}

void ZupletsSettings::OnVideoStartedFadeOutEvent()
{
    zupletsVideoInstance->onVideoStartedFadeOutEvent.UnsubscribeAll(this);
    TimeScaler::instance->Resume();
    // Undoes the input pause from ShowFirstHelp; the video object itself is left for the finished
    // handler to destroy.
    Hide();
}

void ZupletsSettings::OnZupletsVideoFinished()
{
    if (zupletsVideoInstance)
        Destroy(Ref<SceneObject>(zupletsVideoInstance->object()));
}

void ZupletsSettings::OnWorldSelectorEnabled()
{
    if (!zupletsVideoInstance)
        return;
    zupletsVideoInstance->StopVideo();
    DestroyNow(Ref<SceneObject>(zupletsVideoInstance->object()));
}

Json ZupletsSettings::GetState()
{
    // Closed screens are reported as null. With sound open at steps 7 and 5, pause is null, sound
    // is music 7 and sfx 5, and credits is false.
    return {{"pause", settingsScreen->object().activeSelf() ? settingsScreen->GetState() : Json()},
            {"sound", soundScreen->object().activeSelf() ? soundScreen->GetState() : Json()},
            {"credits", isShowingCredits()}};
}
