/*
 * Keeps one badge per player uid and lays the badges out to suit their number. A first connection
 * adds a badge and moves the earlier ones, while later events look the badge up by uid and pass
 * over players without one. Badges are not removed when a player leaves, so a returning player
 * finds the old place.
 */
#include "level/results/PlayerNotificationsUI.h"

#include "controllers/ServerInputManager.h"
#include "level/hud/PlayerNotification.h"

void NPlayerPhotoSlots::Describe(Fields<NPlayerPhotoSlots>& fields)
{
    fields.Add("slots", &NPlayerPhotoSlots::slots);
}

// The order of nPlayerPhotoSlots matters: entry 0 is the layout for one badge, entry 1 for two,
// and so on.
void PlayerNotificationsUI::Describe(Fields<PlayerNotificationsUI>& fields)
{
    fields.Add("playerNotificationTemplate", &PlayerNotificationsUI::playerNotificationTemplate);
    fields.Add("nPlayerPhotoSlots", &PlayerNotificationsUI::nPlayerPhotoSlots);
}

Ref<PlayerNotification> PlayerNotificationsUI::BadgeOf(const DeviceConnection& player) const
{
    for (const auto& [uid, badge] : playerNotifications)
        if (uid == player.uid)
            return badge;
    return {};
}

void PlayerNotificationsUI::OnDeviceConnected(const DevicePtr& player)
{
    Ref<PlayerNotification> badge = BadgeOf(*player);
    if (!badge)
        badge = AddBadge(*player);
    if (badge) {
        badge->SetProfile(player);
        badge->Reset();
    }
}

// Empty when the row is full, which takes somebody joining in the place of a player who has left.
Ref<PlayerNotification> PlayerNotificationsUI::AddBadge(const DeviceConnection& player)
{
    const std::size_t earlier = playerNotifications.size();
    if (earlier >= nPlayerPhotoSlots.size())
        return {};
    // The count before the addition is the index of the layout that fits after it. For a third
    // player, earlier is 2: layout 2 is used, the two old badges go to its slots 0 and 1, and the
    // new one goes to slot 2. A layout with too few slots makes at() throw.
    const std::vector<Ref<SceneObject>>& slots = nPlayerPhotoSlots[earlier]->slots;
    for (std::size_t i = 0; i < earlier; ++i)
        playerNotifications[i].second->object().SetParent(slots.at(i), Keep::LocalPose);
    const auto badge = Instantiate(playerNotificationTemplate, slots.at(earlier))->GetComponent<PlayerNotification>();
    playerNotifications.emplace_back(player.uid, badge);
    return badge;
}

void PlayerNotificationsUI::OnPlayerProfile(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player))
        badge->SetProfile(player);
}

void PlayerNotificationsUI::OnPlayerReadyToPlay(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player))
        badge->DeviceReady();
}

void PlayerNotificationsUI::OnDeviceDisconnected(const DevicePtr& player)
{
    // Reset comes first, or it could wipe the mark set below if the leaving device is still listed
    // as online. It also takes back the ready ticks of the others.
    Reset();
    if (const Ref<PlayerNotification> badge = BadgeOf(*player))
        badge->DeviceDisconnected();
}

// Goes by the online devices and not by the badges, so the badge of someone who has left keeps its
// mark.
void PlayerNotificationsUI::Reset()
{
    for (const DevicePtr& player : ServerInputManager::instance->onlineDevices())
        if (const Ref<PlayerNotification> badge = BadgeOf(*player))
            badge->Reset();
}
