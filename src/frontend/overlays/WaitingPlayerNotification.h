/*
 * Declares the card that appears for a disconnected player, with its picture, name, tinted images
 * and status icons.
 */
#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class UiImage;
class UiRawImage;
class UiText;

/// The card of a player whose phone has dropped out.
class WaitingPlayerNotification final : public Component {
public:
    static void Describe(Fields<WaitingPlayerNotification>& fields);

    void SetProfile(const DevicePtr& deviceConnection);
    void DeviceConnected() { object().SetActive(false); }
    void DeviceDisconnected();

private:
    // Keeps the two icons opposite, so exactly one of them is active after a call.
    void ShowOnline(bool isOnline);

    Ref<UiRawImage> avatarImage;
    Ref<UiText> playerName;
    std::vector<Ref<UiImage>> coloredImages;
    Ref<SceneObject> errorIcon;
    Ref<SceneObject> okIcon;
};
