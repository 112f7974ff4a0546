#pragma once

#include "engine/core/Event.h"
#include "frontend/widgets/SelectableUIElement.h"

class HotSpotInfo;
class HotSpotOnOff;
class ZupletsSettings;

/// The screens that switch the host's own Wi-Fi network on and off. Time stands still while they are up.
class HotSpotSettings final : public Component {
public:
    static void Describe(Fields<HotSpotSettings>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    /// `back` returns to the screen that asked.
    void Show(Callback<> back);
    void Hide() { object().SetActive(false); }
    void Back() { backAction(); }

    void TurnOnHotSpot();
    void TurnOffHoSpot();

private:
    void OnHotSpotTurnedOn();
    void OnHotSpotTurnedOff() { Back(); }
    void OnHotSpotError();
    void ShowOnly(const Component& panel);

    Ref<ZupletsSettings> zupletsSettings;
    Ref<HotSpotOnOff> hotSpotOff;  // offered while it is on
    Ref<HotSpotOnOff> hotSpotOn;
    Ref<HotSpotInfo> hotSpotInfo;
    Ref<HotSpotOnOff> hotSpotError;
    Callback<> backAction;
};

/// A panel of those screens. It listens to the host's own input, since no controller may be able to join yet.
class HotSpotOnOff final : public SelectableUIElementContainer {
public:
    static void Describe(Fields<HotSpotOnOff>& fields);

private:
    bool IsAxisDown(Axis axis, AxisState state) const override;
    bool IsButtonDown(InputAction action) const override;
    void Back() override { hotSpotSettings->Back(); }

    Ref<HotSpotSettings> hotSpotSettings;
};
