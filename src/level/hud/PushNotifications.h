#pragma once

#include "engine/scene/Component.h"

class Animator;
class AnimatorControllerWrapper;
class UiText;

/// The one banner at the bottom of the screen that tells the players what to do on their phones.
class PushNotifications final : public Component {
public:
    static inline Ref<PushNotifications> instance;

    void OnCreate() override;
    void OnBegin() override;

    /// `ids` is a term. Does nothing unless the players hold phones.
    void ShowPushNotification(const std::string& ids);
    /// Fills `{name}` in whatever the banner says, now and later.
    void SetParameter(const std::string& name, const std::string& value);
    void HidePushNotification();
    /// Also while it slides out.
    bool isShown() const;
    /// Whether the banner is up, and not on its way out, with that text.
    bool isShowing(const std::string& ids) const;

private:
    void OnSlidOut();

    Ref<UiText> localize;
    Ref<Animator> animator;  // on the visible banner
    Ref<AnimatorControllerWrapper> animatorWrapper;
    bool hasBeenShown = false;
    bool isLeaving = false;
};
