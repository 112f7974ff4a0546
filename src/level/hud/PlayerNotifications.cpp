/*
 * Brings players' badges up and takes them down as votes, connections and virus challenges come
 * and go. OnPlayerProfile makes one badge for each uid and keeps it transparent until needed; the
 * event handlers find it through BadgeOf and do nothing for a player without one. Show gives the
 * badge an entry in shownNotifications and fades it in, and the end of its fade-out frees that
 * entry again.
 */
#include "level/hud/PlayerNotifications.h"

#include "controllers/ServerInputManager.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/helpers/ExtTransform.h"
#include "level/hud/PlayerNotification.h"
#include "level/virus_events/ServerVirusEventsManager.h"

namespace {

// Seconds for which a badge lingers.
constexpr float kAfterVote = 0.3f;
constexpr float kAfterReconnection = 2;

}  // namespace

void PlayerNotifications::Describe(Fields<PlayerNotifications>& fields)
{
    fields.Add("playerNotificationTemplate", &PlayerNotifications::playerNotificationTemplate);
    fields.Add("notificationSlots", &PlayerNotifications::notificationSlots);
}

void PlayerNotifications::Init()
{
    ServerInputManager& hub = *ServerInputManager::instance;
    // Players who are already there get their badges first, as the handlers subscribed below pass
    // over anyone without one.
    for (const DevicePtr& player : hub.players())
        OnPlayerProfile(player);
    hub.onPlayerAllAtOnce.Subscribe(this, &PlayerNotifications::OnPlayerAllAtOnce);
    hub.serverVirusEventsManager->onVirusPassed.Subscribe(this, &PlayerNotifications::OnVirusPassed);
    hub.serverVirusEventsManager->onVirusFinished.Subscribe(this, &PlayerNotifications::OnVirusFinished);
}

Ref<PlayerNotification> PlayerNotifications::BadgeOf(const DeviceConnection& player) const
{
    const auto found = playerNotifications.find(player.uid);
    return found == playerNotifications.end() ? nullptr : found->second;
}

void PlayerNotifications::OnPlayerProfile(const DevicePtr& player)
{
    // A new uid gets an empty entry here, and the reference lets the new badge land in it. A known
    // uid keeps its badge and only has its photo and colour renewed.
    Ref<PlayerNotification>& badge = playerNotifications[player->uid];
    if (!badge)
        badge = CreateBadge();
    badge->SetProfile(player);
    // A photo that arrives late must not blank a badge that is saying something.
    if (std::ranges::count(shownNotifications, badge) == 0)
        badge->fadeUI->SetAlpha(0);
}

Ref<PlayerNotification> PlayerNotifications::CreateBadge()
{
    const Ref<PlayerNotification> badge =
        Instantiate(playerNotificationTemplate, notificationSlots.at(0))->GetComponent<PlayerNotification>();
    // One entry for each badge ever made, and a badge takes up at most one. A badge that is not
    // shown therefore finds a free entry in Show, which relies on this and does not test for the
    // end.
    shownNotifications.emplace_back();
    badge->fadeUI->onFadeOut.Subscribe(this, [this, badge] { FreeSlotOf(badge); });
    return badge;
}

void PlayerNotifications::Show(PlayerNotification& badge)
{
    // A badge that is still up, even while fading out, keeps its place and is only faded in again.
    if (std::ranges::count(shownNotifications, Ref<PlayerNotification>(badge)) == 0) {
        const auto free = std::ranges::find_if(shownNotifications, [](const auto& shown) { return !shown; });
        *free = badge;
        // Late joiners who came and went can outnumber the slots.
        const auto slot = static_cast<std::size_t>(free - shownNotifications.begin());
        // With four slots, the entry at index 5 goes to slot 3, so badges beyond the slots share
        // the last one.
        badge.object().SetParent(notificationSlots[std::min(slot, notificationSlots.size() - 1)]);
        ExtTransform::ResetLocal(badge.object());
    }
    badge.fadeUI->FadeIn(0);
    // Started at once: a fade keeps only its last request, and the one to fade out may follow in this very frame.
    badge.fadeUI->OnFrame();
}

void PlayerNotifications::FreeSlotOf(Ref<PlayerNotification> badge)
{
    std::ranges::replace(shownNotifications, badge, Ref<PlayerNotification>());
}

void PlayerNotifications::OnPlayerAllAtOnce(const DevicePtr& player, AllAtOnceType type, bool status)
{
    const Ref<PlayerNotification> badge = BadgeOf(*player);
    // Only a change of vote counts, so a repeated message neither brings the badge up again nor
    // restarts its fade.
    if (!badge || type != AllAtOnceType::TimeFaster || badge->allAtOnce == status)
        return;
    badge->UpdateAllAtOnceEvent(type, status);
    if (status)
        Show(*badge);
    else
        badge->fadeUI->FadeOut(kAfterVote);
}

void PlayerNotifications::OnDeviceReconnected(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player)) {
        badge->DeviceReady();
        Show(*badge);
        badge->fadeUI->FadeOut(kAfterReconnection);
    }
}

void PlayerNotifications::OnDeviceDisconnected(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player)) {
        badge->DeviceDisconnected();
        // No fade-out is requested here, so the badge stays until a later event, such as the
        // reconnection, asks for one.
        Show(*badge);
    }
}

void PlayerNotifications::OnVirusPassed(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player)) {
        badge->VirusPassed();
        Show(*badge);
    }
}

void PlayerNotifications::OnVirusFinished(const DevicePtr& player)
{
    if (const Ref<PlayerNotification> badge = BadgeOf(*player)) {
        badge->VirusFinished();
        badge->fadeUI->FadeOut(0);
    }
}
