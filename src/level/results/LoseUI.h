#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class PlayerNotificationsUI;
class UiText;

/// The screen over a lost level, which stays until everybody is ready for another go.
class LoseUI final : public Component {
public:
    static void Describe(Fields<LoseUI>& fields);

    void OnActivate() override;

    void OnDeviceConnected(const DevicePtr& player);
    void OnDeviceDisconnected(const DevicePtr& player);
    void OnPlayerProfile(const DevicePtr& player);
    void OnPlayerReadyToPlay(const DevicePtr& player);
    void Pause();

    /// May be empty.
    Ref<PlayerNotificationsUI> playerNotificationsUI;

private:
    Routine CoWaitAndShowHint();

    Ref<UiText> levelTxt;
    float timeBeforeShowHint = 5;  // seconds
};

/// A lose screen that only names the level.
class LoseUIBase final : public Component {
public:
    static void Describe(Fields<LoseUIBase>& fields);

    void OnActivate() override;

private:
    Ref<UiText> levelTxt;
};
