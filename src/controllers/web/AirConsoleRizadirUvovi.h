#pragma once

#include "engine/scene/Component.h"

class AirConsoleBar;

/// Follows the link's own life: it sets the resolution and the language, holds the game still and silent during an
/// advert, and takes over a player's new name.
class AirConsoleRizadirUvovi final : public Component {
public:
    static void Describe(Fields<AirConsoleRizadirUvovi>& fields);

    void OnCreate() override;
    void OnBegin() override;

    void Mute(bool mute);

private:
    void OnReady();
    void OnGameEnd() { OnAdShow(); }
    void OnAdShow();
    void OnAdComplete();
    void OnDeviceProfileChange(int device_id);

    Ref<AirConsoleBar> airConsoleBar;
    // What to go back to after muting, 0 to 1.
    float actualMusicVolume = 1;
    float actualFXVolume = 1;
    bool isMuted = false;
};
