#pragma once

#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class SelectableUIElementContainer;
class ZupletsSettings;

/// The first screen of the menu scene's overlay.
class SettingsScreen final : public Component, public StateHandler {
public:
    static void Describe(Fields<SettingsScreen>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Back();
    void SoundSetupSelected();
    void HotSpotSetupSelected();
    // These two entries call the overlay directly.
    void CreditsSelected() {}
    void HelpSelected() {}

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    Ref<ZupletsSettings> zupletsSettings;
    Ref<SceneObject> connectionQRCanvas;
    Ref<SelectableUIElementContainer> selectableUIElementContainer;
    /// Offered on the local-network path only.
    Ref<SceneObject> hotSpotEntry;
};
