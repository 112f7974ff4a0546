/*
 * Prints the network's name and pass phrase in two ways. One panel fills its texts once, when it
 * is shown, and hands the host's Back button to the settings screen; the other component asks for
 * the state again in every frame.
 */
#include "frontend/hotspot/HotSpotInfo.h"

#include "controllers/local/InputManager.h"
#include "engine/ui/UiText.h"
#include "frontend/hotspot/AccessPoint.h"
#include "frontend/hotspot/HotSpotSettings.h"

void HotSpotInfo::Describe(Fields<HotSpotInfo>& fields)
{
    fields.Add("hotSpotSettings", &HotSpotInfo::hotSpotSettings);
    fields.Add("BSSID", &HotSpotInfo::BSSID);
    fields.Add("password", &HotSpotInfo::password);
}

void HotSpotInfo::Show()
{
    object().SetActive(true);
    ShowAccessPoint(*BSSID, *password);
}

void HotSpotInfo::OnFrame()
{
    if (InputManager::instance->IsButtonDown(InputAction::Back))
        hotSpotSettings->Back();
}

void HotSpotInfoSSIDPass::Describe(Fields<HotSpotInfoSSIDPass>& fields)
{
    fields.Add("ssid", &HotSpotInfoSSIDPass::ssid);
    fields.Add("password", &HotSpotInfoSSIDPass::password);
    fields.Add("ssidTitle", &HotSpotInfoSSIDPass::ssidTitle);
    fields.Add("passwordTitle", &HotSpotInfoSSIDPass::passwordTitle);
}

void HotSpotInfoSSIDPass::OnFrame()
{
    const bool isOn = IsAccessPointOn();
    for (SceneObject* line : {&ssid->object(), &password->object(), &*ssidTitle, &*passwordTitle})
        line->SetActive(isOn);
    // Filled again in each frame, so a new name or pass phrase shows without any event.
    if (isOn)
        ShowAccessPoint(*ssid, *password);
}
