#pragma once

#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class ZupletsSettings;

/// The first screen of the menu scene's overlay.
class SettingsScreen final : public Component, public StateHandler {
public:
    static void Describe(Fields<SettingsScreen>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    void Back();
    void SoundSetupSelected();

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    Ref<ZupletsSettings> zupletsSettings;
};
