#pragma once

#include "controllers/DeviceConnection.h"
#include "frontend/overlays/SimplePauseScreen.h"

class DisconnectionScreen;
class PauseScreen;

/// A level's overlay: the pause menu, and the screen that waits for players who have dropped out.
class ZupletsPause final : public SimplePauseScreen {
public:
    static void Describe(Fields<ZupletsPause>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void TogglePausing() override;
    void Show() override;
    void Hide() override;
    void ShowPrincipalScreen() override;
    /// Finds out who left while the scene was loading.
    void CheckDisconnections() override;
    void OnDeviceTurnedAway() override { wasNewcomerTurnedAway = true; }
    bool IsDisconnectionScreenShowing() const override;
    Json GetState() override;

    // Going on without whoever is offline
    void RemoveDisconnections();
    void RemoveDisconnectionsAndRestartLevel();
    void RemoveDisconnectionsAndGoToMenu();
    void RemoveDisconnectionsAndContinue();

    Ref<PauseScreen> pauseScreen;

private:
    void OnDeviceDisconnected(const DevicePtr& device);
    void OnDeviceReconnected(const DevicePtr& device);
    void OnContinuePlaying();
    void OnGoToMenu();
    void OnPlayerProfile(const DevicePtr& device);
    void OnDeviceQueuedOrDequeued(const DevicePtr& device);
    void ShowContinuePlaying();
    Routine CoShowDisconnectionScreen();
    void ShowDisconnectionScreen();

    Ref<DisconnectionScreen> disconnectionScreen;
    Ref<SceneObject> footerCanvas;
    float waitForReconnection = 3;  // seconds of game time
    RoutineHandle showDisconnectionScreenRoutine;
    /// How long a level that all of its players have left is kept from newcomers, in real seconds; then as long again
    /// for a second newcomer, since a level wants two.
    float waitWhenDeserted = 20;
    float timeDeserted = 0;
    bool wasNewcomerTurnedAway = false;
    bool areSeatsFreed = false;  // the players who had left have made way for the newcomers
};
