#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class UiImage;
class UiRawImage;
class UiText;

/// A card with a player's name, picture and colour.
class ConnectedPlayerData final : public Component {
public:
    static void Describe(Fields<ConnectedPlayerData>& fields);

    /// Takes the colour of that player's seat, and hides until there is a profile to show.
    void OnDeviceInfo(const DevicePtr& device);
    void SetProfile(const PlayerProfile& profile);
    void PlayerSelectedZuplet() {}
    void Wait() {}

private:
    Ref<UiRawImage> profilePhoto;
    Ref<UiText> playerName;
    std::vector<Ref<UiImage>> coloredImages;
    /// Take the colour mixed with white by `paleness`: a pale picture in one layer costs half of a picture with a
    /// see-through white one over it.
    std::vector<Ref<UiImage>> paleImages;
    float paleness = 0;
};
