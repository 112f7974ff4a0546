#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

#include <map>

class NDisconnectionNotification;
class PlayerNotification;

/// The players who are still there, and which of them have voted to go on without the missing.
class VotingPlayers final : public Component {
public:
    static void Describe(Fields<VotingPlayers>& fields);

    void Reset();
    void OnDeviceDisconnected(const DevicePtr&) { Reset(); }
    void OnDeviceReconnected(const DevicePtr&) { Reset(); }
    void OnPlayerVoted(const DevicePtr&) { Reset(); }
    void OnPlayerProfile(const DevicePtr& device);

private:
    PlayerNotification& BadgeOf(const DevicePtr& device);

    std::vector<Ref<NDisconnectionNotification>> nDisconnectionNotifications;  // by the number of voters, from 0
    Ref<SceneObject> notificationTemplate;
    Ref<SceneObject> explanationText;
    std::map<std::string, Ref<PlayerNotification>> playerNotifications;  // by uid
};
