/*
 * Fronts the ZupletsSettings overlay with its first screen: being active holds game time through
 * the overlay's Pause and Resume, and the entries are passed straight on to it. The hot spot entry
 * and the connection QR canvas are shown or hidden at creation, depending on whether
 * LocalNetworkStates yields anything.
 */
#include "frontend/overlays/SettingsScreen.h"

#include "frontend/hotspot/AccessPoint.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "frontend/widgets/SelectableUIElement.h"

#include <nlohmann/json.hpp>

void SettingsScreen::Describe(Fields<SettingsScreen>& fields)
{
    fields.Add("zupletsSettings", &SettingsScreen::zupletsSettings);
    fields.Add("connectionQRCanvas", &SettingsScreen::connectionQRCanvas);
    fields.Add("selectableUIElementContainer", &SettingsScreen::selectableUIElementContainer);
    fields.Add("hotSpotEntry", &SettingsScreen::hotSpotEntry);
    fields.Operation("HotSpotSetupSelected", &SettingsScreen::HotSpotSetupSelected);
    fields.Operation("Back", &SettingsScreen::Back);
    fields.Operation("SoundSetupSelected", &SettingsScreen::SoundSetupSelected);
}

void SettingsScreen::OnCreate()
{
    const bool isOnLocalNetwork = static_cast<bool>(LocalNetworkStates());
    hotSpotEntry->SetActive(isOnLocalNetwork);
    connectionQRCanvas->SetActive(isOnLocalNetwork);
}

void SettingsScreen::OnActivate()
{
    zupletsSettings->Pause();
}

void SettingsScreen::OnDeactivate()
{
    zupletsSettings->Resume();
}

void SettingsScreen::Back()
{
    // Hiding the overlay deactivates this screen too, so OnDeactivate runs and time resumes
    // without a call here.
    zupletsSettings->Hide();
}

void SettingsScreen::SoundSetupSelected()
{
    zupletsSettings->SoundSetupSelected();
}

void SettingsScreen::HotSpotSetupSelected()
{
    zupletsSettings->OnHotSpotSetupSelected();
}

Json SettingsScreen::GetState()
{
    return {{"continue", true}, {"sound", true}, {"credits", true}};
}
