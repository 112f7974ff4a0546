#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class PlayerNotification;

/// Where the badges go for one number of players.
class NPlayerPhotoSlots final : public Component {
public:
    static void Describe(Fields<NPlayerPhotoSlots>& fields);

    std::vector<Ref<SceneObject>> slots;
};

/// The row of players on a result screen, with a tick for each who is ready to go on.
class PlayerNotificationsUI final : public Component {
public:
    static void Describe(Fields<PlayerNotificationsUI>& fields);

    void OnDeviceConnected(const DevicePtr& player);
    void OnPlayerProfile(const DevicePtr& player);
    void OnPlayerReadyToPlay(const DevicePtr& player);
    void OnDeviceDisconnected(const DevicePtr& player);
    /// Clears the icons of everybody who is online.
    void Reset();

    /// Empty for a player who has none.
    Ref<PlayerNotification> BadgeOf(const DeviceConnection& player) const;

    Ref<SceneObject> playerNotificationTemplate;

private:
    Ref<PlayerNotification> AddBadge(const DeviceConnection& player);

    std::vector<Ref<NPlayerPhotoSlots>> nPlayerPhotoSlots;  // for one player, for two...
    /// With their players' uids, in order of arrival.
    std::vector<std::pair<std::string, Ref<PlayerNotification>>> playerNotifications;
};
