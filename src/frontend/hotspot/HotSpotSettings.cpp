/*
 * Lets the player switch the host's Wi-Fi network on or off through four panels, shown one at a
 * time. Switching only sends a request to the network's phase machine; its started, stopped and
 * error events then choose the next panel or go back to the caller. Activation pauses the game and
 * subscribes to those events, and deactivation undoes both.
 */
#include "frontend/hotspot/HotSpotSettings.h"

#include "controllers/lan/NetworkServerStates.h"
#include "controllers/local/InputManager.h"
#include "foundation/time/TimeScaler.h"
#include "frontend/hotspot/AccessPoint.h"
#include "frontend/hotspot/HotSpotInfo.h"
#include "frontend/overlays/ZupletsSettings.h"

void HotSpotSettings::Describe(Fields<HotSpotSettings>& fields)
{
    fields.Add("zupletsSettings", &HotSpotSettings::zupletsSettings);
    fields.Add("hotSpotOff", &HotSpotSettings::hotSpotOff);
    fields.Add("hotSpotOn", &HotSpotSettings::hotSpotOn);
    fields.Add("hotSpotInfo", &HotSpotSettings::hotSpotInfo);
    fields.Add("hotSpotError", &HotSpotSettings::hotSpotError);
    fields.Operation("Back", &HotSpotSettings::Back);
    fields.Operation("TurnOnHotSpot", &HotSpotSettings::TurnOnHotSpot);
    fields.Operation("TurnOffHoSpot", &HotSpotSettings::TurnOffHoSpot);
}

void HotSpotSettings::OnActivate()
{
    TimeScaler::instance->Pause();
    if (const auto states = LocalNetworkStates()) {
        states->onApStartedEvent.Subscribe(this, &HotSpotSettings::OnHotSpotTurnedOn);
        states->onApStoppedEvent.Subscribe(this, &HotSpotSettings::OnHotSpotTurnedOff);
        states->onApErrorEvent.Subscribe(this, &HotSpotSettings::OnHotSpotError);
    }
}

void HotSpotSettings::OnDeactivate()
{
    // Checked because deactivation may come after the scaler has gone.
    if (TimeScaler::instance)
        TimeScaler::instance->Resume();
    // Undone each time, or reopening the screen would add a second set of subscriptions.
    if (const auto states = LocalNetworkStates()) {
        states->onApStartedEvent.UnsubscribeAll(this);
        states->onApStoppedEvent.UnsubscribeAll(this);
        states->onApErrorEvent.UnsubscribeAll(this);
    }
}

void HotSpotSettings::Show(Callback<> back)
{
    // Stored before the activation, since the stopped event that it subscribes to ends in this
    // callback.
    backAction = std::move(back);
    object().SetActive(true);
    ShowOnly(IsAccessPointOn() ? *hotSpotOff : *hotSpotOn);
}

void HotSpotSettings::TurnOnHotSpot()
{
    // Does nothing on the controller paths that have no access point.
    if (const auto states = LocalNetworkStates())
        states->EnableAP();
}

void HotSpotSettings::TurnOffHoSpot()
{
    if (const auto states = LocalNetworkStates())
        states->DisableAP();
}

void HotSpotSettings::OnHotSpotTurnedOn()
{
    ShowOnly(*hotSpotInfo);
    // Fills in the texts, which ShowOnly leaves alone.
    hotSpotInfo->Show();
}

void HotSpotSettings::OnHotSpotError()
{
    ShowOnly(*hotSpotError);
}

void HotSpotSettings::ShowOnly(const Component& panel)
{
    // Compares addresses, so a panel that is not one of these four would leave them all switched
    // off.
    for (const Ref<Component>& each : std::array<Ref<Component>, 4>{hotSpotOff, hotSpotOn, hotSpotInfo, hotSpotError})
        each->object().SetActive(each.get() == &panel);
}

void HotSpotOnOff::Describe(Fields<HotSpotOnOff>& fields)
{
    fields.Inherit<SelectableUIElementContainer>();
    fields.Add("hotSpotSettings", &HotSpotOnOff::hotSpotSettings);
}

bool HotSpotOnOff::IsAxisDown(Axis axis, AxisState state) const
{
    return InputManager::instance->IsAxisDown(axis, state);
}

bool HotSpotOnOff::IsButtonDown(InputAction action) const
{
    return InputManager::instance->IsButtonDown(action);
}
