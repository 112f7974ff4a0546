#include "frontend/overlays/SettingsScreen.h"

#include "frontend/overlays/ZupletsSettings.h"

#include <nlohmann/json.hpp>

void SettingsScreen::Describe(Fields<SettingsScreen>& fields)
{
    fields.Add("zupletsSettings", &SettingsScreen::zupletsSettings);
    fields.Operation("Back", &SettingsScreen::Back);
    fields.Operation("SoundSetupSelected", &SettingsScreen::SoundSetupSelected);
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
    zupletsSettings->Hide();
}

void SettingsScreen::SoundSetupSelected()
{
    zupletsSettings->SoundSetupSelected();
}

Json SettingsScreen::GetState()
{
    return {{"continue", true}, {"sound", true}, {"credits", true}};
}
