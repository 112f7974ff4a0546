#include "frontend/overlays/ZupletsSettings.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "engine/ui/UiGroup.h"
#include "frontend/credits/CreditsScreen.h"
#include "frontend/help/TutorialScreens.h"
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
    fields.Operation("SoundSetupSelected", &ZupletsSettings::SoundSetupSelected);
    fields.Operation("CreditsSelected", &ZupletsSettings::CreditsSelected);
}

bool ZupletsSettings::IsVideoOnScreen()
{
    const auto settings = instance.As<ZupletsSettings>();
    return settings && settings->isPlayingVideo() && settings->zupletsVideoInstance->videoCanvasGroup->alpha() > 0;
}

void ZupletsSettings::OnCreate()
{
    SimplePauseScreen::OnCreate();
    soundScreen->UpdateVolume();
}

void ZupletsSettings::TogglePausing()
{
    const ServerStates& states = *ServerInputManager::instance->states;
    if (states.currentState == states.loading)
        return;
    if (showing)
        Hide();
    else
        Show();
}

void ZupletsSettings::Show()
{
    if (IsVideoOnScreen())
        return;
    ShowPrincipalScreen();
    showing = true;
}

void ZupletsSettings::Hide()
{
    // The screens go first, so that the menu is whole again when the phones are sent its state.
    ShowOnly({});
    ServerInputManager::instance->Resume();
    showing = false;
}

void ZupletsSettings::ShowPrincipalScreen()
{
    ShowOnly(settingsScreen);
    ServerInputManager::instance->Pause();
}

void ZupletsSettings::SoundSetupSelected()
{
    ShowOnly(soundScreen);
    SendStateToMaster();
}

void ZupletsSettings::CreditsSelected()
{
    ShowOnly(creditsScreen);
    SendStateToMaster();
}

bool ZupletsSettings::isShowingCredits() const
{
    return creditsScreen->object().activeSelf();
}

void ZupletsSettings::ShowOnly(Ref<Component> screen)
{
    // A screen that closes lets time run, so the new one has to come last.
    for (const Ref<Component>& other :
         std::array<Ref<Component>, 4>{settingsScreen, soundScreen, creditsScreen, tutorialScreens}) {
        if (other && other != screen)
            other->object().SetActive(false);
    }
    if (screen)
        screen->object().SetActive(true);
}

void ZupletsSettings::OnWorldSelectorEnabled()
{
    if (zupletsVideoInstance)
        DestroyNow(Ref<SceneObject>(zupletsVideoInstance->object()));
}

Json ZupletsSettings::GetState()
{
    return {{"pause", settingsScreen->object().activeSelf() ? settingsScreen->GetState() : Json()},
            {"sound", soundScreen->object().activeSelf() ? soundScreen->GetState() : Json()},
            {"credits", isShowingCredits()}};
}
