#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

#include <map>

class NDisconnectionNotification;
class VotingPlayers;
class WaitingPlayerNotification;
class ZupletsPause;

/// Holds the game while a player's phone is away, until it returns or the others vote to go on.
/// It keeps track of who is missing even while it is hidden.
class DisconnectionScreen final : public Component {
public:
    static void Describe(Fields<DisconnectionScreen>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    void OnDeviceDisconnected(const DevicePtr& device);
    void OnDeviceReconnected(const DevicePtr& device);
    void OnPlayerVoted(const DevicePtr& device);
    void OnPlayerProfile(const DevicePtr& device);
    bool isWaiting() const { return !disconnectedDevices.empty(); }
    void StopWaiting() { disconnectedDevices.clear(); }

    void ContinueClicked();
    void GoToMenuClicked();

private:
    void ShowDisconnections();
    WaitingPlayerNotification& GetWaitingPlayerNotification(const DeviceConnection& device);

    Ref<ZupletsPause> zupletsPause;
    std::vector<Ref<NDisconnectionNotification>> nDisconnectionNotifications;  // by the number missing, from 1
    Ref<SceneObject> waitingPlayerNotificationTemplate;
    Ref<VotingPlayers> votingPlayers;

    std::vector<DevicePtr> disconnectedDevices;                                        // in order of leaving
    std::map<std::string, Ref<WaitingPlayerNotification>> waitingPlayerNotifications;  // by uid
    bool activeInput = false;  // it is up, and nothing has been decided yet
};
