#pragma once

#include "engine/scene/Component.h"

class HotSpotSettings;
class UiText;

/// The panel that tells how to join the access point, once it is up.
class HotSpotInfo final : public Component {
public:
    static void Describe(Fields<HotSpotInfo>& fields);

    void Show();
    void OnFrame() override;

private:
    Ref<HotSpotSettings> hotSpotSettings;
    Ref<UiText> BSSID;  // shows the network's name
    Ref<UiText> password;
};

/// The same two lines for any screen, there only while the access point is on.
class HotSpotInfoSSIDPass final : public Component {
public:
    static void Describe(Fields<HotSpotInfoSSIDPass>& fields);

    void OnFrame() override;

private:
    Ref<UiText> ssid;
    Ref<UiText> password;
    Ref<SceneObject> ssidTitle;
    Ref<SceneObject> passwordTitle;
};
