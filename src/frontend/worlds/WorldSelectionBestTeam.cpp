/*
 * Shows the badges of a world's best team. SetBestTeam hides the whole panel when there are no
 * profiles, and BestTeamPhotos deals the rest out to its slots in order.
 */
#include "frontend/worlds/WorldSelectionBestTeam.h"

#include "level/hud/PlayerNotification.h"

void BestTeamSlot::Describe(Fields<BestTeamSlot>& fields)
{
    fields.Add("playerNotificationTemplate", &BestTeamSlot::playerNotificationTemplate);
}

void BestTeamSlot::SetMember(const PlayerProfile& profile, int index)
{
    // The badge is kept for later calls, so going from world to world changes its picture and does
    // not pile up copies.
    if (!playerNotification)
        playerNotification = Instantiate(playerNotificationTemplate, object())->GetComponent<PlayerNotification>();
    playerNotification->SetTexture(profile.profilePhoto, index, profile.photoOrientation, profile.bPhotoVerticalMirror);
}

void BestTeamPhotos::Describe(Fields<BestTeamPhotos>& fields)
{
    fields.Add("slots", &BestTeamPhotos::slots);
}

void BestTeamPhotos::SetMembers(const std::vector<PlayerProfile>& profiles)
{
    // With four slots and two profiles, the last two slots are hidden. A fifth profile would have
    // no slot and is not shown.
    for (int i = 0; i < std::ssize(slots); ++i) {
        const bool isTaken = i < std::ssize(profiles);
        slots[i]->object().SetActive(isTaken);
        if (isTaken)
            slots[i]->SetMember(profiles[i], i);
    }
}

void WorldSelectionBestTeam::Describe(Fields<WorldSelectionBestTeam>& fields)
{
    fields.Add("bestTeamPhotos", &WorldSelectionBestTeam::bestTeamPhotos);
}

void WorldSelectionBestTeam::SetBestTeam(const std::vector<PlayerProfile>& profiles)
{
    object().SetActive(!profiles.empty());
    bestTeamPhotos->SetMembers(profiles);
}
