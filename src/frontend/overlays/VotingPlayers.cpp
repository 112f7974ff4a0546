/*
 * Lays out one badge for each online device and marks the ones that are ready. Reset rebuilds the
 * whole display from the current list, while badges are created on first need and kept by uid for
 * reuse.
 */
#include "frontend/overlays/VotingPlayers.h"

#include "controllers/ServerInputManager.h"
#include "frontend/overlays/NDisconnectionNotification.h"
#include "level/hud/PlayerNotification.h"

void VotingPlayers::Describe(Fields<VotingPlayers>& fields)
{
    fields.Add("nDisconnectionNotifications", &VotingPlayers::nDisconnectionNotifications);
    fields.Add("notificationTemplate", &VotingPlayers::notificationTemplate);
    fields.Add("explanationText", &VotingPlayers::explanationText);
}

void VotingPlayers::Reset()
{
    for (const auto& [uid, badge] : playerNotifications)
        badge->object().SetActive(false);

    const std::vector<DevicePtr> voters = ServerInputManager::instance->onlineDevices();
    explanationText->SetActive(!voters.empty());
    for (int i = 0; i < std::ssize(voters); ++i) {
        PlayerNotification& badge = BadgeOf(voters[i]);
        // The layout is picked by head count: three voters use entry 3 and its slots 0 to 2. A
        // count beyond the list makes at throw.
        nDisconnectionNotifications.at(voters.size())->Place(badge.object(), i);
        if (voters[i]->ready)
            badge.DeviceReady();
        else
            badge.Reset();
    }
}

PlayerNotification& VotingPlayers::BadgeOf(const DevicePtr& device)
{
    Ref<PlayerNotification>& badge = playerNotifications[device->uid];
    if (!badge) {
        badge = Instantiate(notificationTemplate, object())->GetComponent<PlayerNotification>();
        badge->SetProfile(device);
    }
    return *badge;
}

void VotingPlayers::OnPlayerProfile(const DevicePtr& device)
{
    // A device without a badge gets none here; BadgeOf would create it.
    if (playerNotifications.contains(device->uid))
        BadgeOf(device).SetProfile(device);
}
