#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class SelectableUIElement;
class ZupletsPause;

/// The pause menu of a level.
class PauseScreen final : public Component, public StateHandler {
public:
    static void Describe(Fields<PauseScreen>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void Show();
    /// With too few players to start, it only says so.
    void RestartLevel();
    void GoToMenu();
    void OnDeviceReconnected(const DevicePtr& device);
    void SetSelected(int selected);

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    Ref<ZupletsPause> zupletsPause;
    Ref<SceneObject> notEnoughPlayers;
    std::vector<Ref<SelectableUIElement>> selectableUIElements;
    int selectedOption = 0;
    bool active = true;  // it has not been told to leave the scene yet
};
