/*
 * Shows and hides a single banner, whose object being active is the record of its being up.
 * ShowPushNotification sets the text and registers OnSlidOut for the exit from the animator's
 * `out` state. HidePushNotification only starts the way out, and isLeaving stays set until
 * OnSlidOut switches the object off.
 */
#include "level/hud/PushNotifications.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiText.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

namespace {

constexpr int hideHash = NameHash("hide");

}  // namespace

void PushNotifications::OnCreate()
{
    instance = this;
    localize = GetComponentInChildren<UiText>(Search::All);
    animator = GetComponentInChildren<Animator>(Search::All);
    animatorWrapper = GetComponentInChildren<AnimatorControllerWrapper>(Search::All);
}

void PushNotifications::OnBegin()
{
    // The banner may have been asked for before this runs, and would then be switched off again at
    // once.
    if (!hasBeenShown)
        animator->object().SetActive(false);
}

void PushNotifications::ShowPushNotification(const std::string& ids)
{
    if (!ServerInputManager::instance || !ServerInputManager::instance->networkInput())
        return;
    // A banner on its way out would take the new text with it.
    if (isLeaving)
        OnSlidOut();
    hasBeenShown = true;
    localize->SetTerm(ids);
    animator->object().SetActive(true);
    animatorWrapper->ResubscribeBehaviourEvent("out", BehaviourEvent::StateExit, {this, &PushNotifications::OnSlidOut});
}

void PushNotifications::SetParameter(const std::string& name, const std::string& value)
{
    localize->SetParameter(name, value);
}

void PushNotifications::HidePushNotification()
{
    if (!isShown())
        return;
    isLeaving = true;
    animatorWrapper->UnsusbcribeToAnyEvent();
    animator->SetTrigger(hideHash);
}

bool PushNotifications::isShown() const
{
    return animator->object().activeSelf();
}

bool PushNotifications::isShowing(const std::string& ids) const
{
    // The object is still active while the banner slides out, so isLeaving has to be tested as
    // well.
    return isShown() && !isLeaving && localize->term() == ids;
}

void PushNotifications::OnSlidOut()
{
    isLeaving = false;
    animator->object().SetActive(false);
}
