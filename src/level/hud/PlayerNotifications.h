#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/protocol/AllAtOnceType.h"
#include "engine/scene/Component.h"

#include <map>

class PlayerNotification;

/// The row in which a player's badge comes up during play: for a vote, a lost connection or a virus's challenge.
class PlayerNotifications final : public Component {
public:
    static void Describe(Fields<PlayerNotifications>& fields);

    void Init();
    void OnPlayerProfile(const DevicePtr& player);
    void OnDeviceReconnected(const DevicePtr& player);
    void OnDeviceDisconnected(const DevicePtr& player);

    /// Empty for a player who has none.
    Ref<PlayerNotification> BadgeOf(const DeviceConnection& player) const;

private:
    void OnPlayerAllAtOnce(const DevicePtr& player, AllAtOnceType type, bool status);
    void OnVirusPassed(const DevicePtr& player);
    void OnVirusFinished(const DevicePtr& player);
    Ref<PlayerNotification> CreateBadge();
    void Show(PlayerNotification& badge);
    void FreeSlotOf(Ref<PlayerNotification> badge);

    Ref<SceneObject> playerNotificationTemplate;
    std::vector<Ref<SceneObject>> notificationSlots;

    std::map<std::string, Ref<PlayerNotification>> playerNotifications;  // by uid
    std::vector<Ref<PlayerNotification>> shownNotifications;             // by slot; empty where it is free
};
