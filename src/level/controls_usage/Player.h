#pragma once

#include "engine/scene/Component.h"

class DeviceConnection;
class UiImage;
class UiRawImage;

namespace ControlsUsage {

class ControlsUsage;
class NPlayers;

/// Says whose panel it is, with a photo and a colour.
class PlayerInfo final : public Component {
public:
    static void Describe(Fields<PlayerInfo>& fields);

    void SetDeviceConnection(const DeviceConnection& deviceConnection);
    void OnPlayerProfile(const DeviceConnection& deviceConnection);

private:
    Ref<UiRawImage> playerImage;
    std::vector<Ref<UiImage>> coloredImages;
};

/// One player's panel in the overview of the controls.
class Player final : public Component {
public:
    static void Describe(Fields<Player>& fields);

    /// A player who holds no control gets no example phone.
    void SetDeviceConnection(const DeviceConnection& deviceConnection);
    const ControlsUsage& overview() const;

    Ref<NPlayers> nPlayers;
    Ref<PlayerInfo> playerInfo;

private:
    Ref<SceneObject> deviceExampleParent;
};

}  // namespace ControlsUsage
