#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/protocol/AllAtOnceType.h"
#include "engine/scene/Component.h"

class FadeUI;
class UiImage;
class UiRawImage;

/// A player's badge: the photo in that player's colour, and at most one status icon. Template: ui/player_notification.
class PlayerNotification final : public Component {
public:
    static void Describe(Fields<PlayerNotification>& fields);

    void SetProfile(const DevicePtr& device);
    /// `colorIndex` is a seat, and `orientation` in degrees.
    void SetTexture(std::shared_ptr<Texture> texture, int colorIndex, int orientation, bool bVerticalMirror);

    void DeviceReady() { ShowOnly(okIcon); }
    void DeviceConnected() { ShowOnly(okIcon); }
    void DeviceDisconnected() { ShowOnly(errorIcon); }
    void UpdateAllAtOnceEvent(AllAtOnceType type, bool status);
    void VirusPassed() { ShowOnly(virusUpIcon); }
    void VirusFinished() { ShowOnly({}); }
    void Wait() { ShowOnly(waitingIcon); }
    void Reset();

    Ref<UiRawImage> avatarImage;
    std::vector<Ref<UiImage>> coloredImages;
    Ref<FadeUI> fadeUI;
    /// It shows a vote for fast forward.
    bool allAtOnce = false;

private:
    void ShowOnly(Ref<SceneObject> icon);

    Ref<SceneObject> StatusIcons;
    Ref<SceneObject> okIcon, errorIcon, speedUpIcon, virusUpIcon, waitingIcon;
};
