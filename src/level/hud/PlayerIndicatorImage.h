#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class Animator;
class PlayerIndicator;
class PlayerIndicatorButtons;
class UiImage;
class UiRawImage;

/// The visible part of a trap's badge, with a place for each of its players.
class PlayerIndicatorImage final : public Component {
public:
    static void Describe(Fields<PlayerIndicatorImage>& fields);

    void SetPlayerProfiles(const std::vector<DevicePtr>& deviceConnections);

    Ref<Animator> animator;

private:
    void ShowPlayer(std::size_t slot, const DeviceConnection& device);

    Ref<PlayerIndicator> playerindicator;
    std::vector<Ref<UiImage>> borderImages;
    std::vector<Ref<UiRawImage>> avatarImages;
    std::vector<Ref<PlayerIndicatorButtons>> buttons;
};
