#pragma once

#include "engine/scene/Component.h"

class Animator;
class AnimatorControllerWrapper;
class UiText;

/// The one banner that shows a message at the bottom of the screen. It lives under the service root.
class PushNotifications final : public Component {
public:
    static inline Ref<PushNotifications> instance;

    static void Describe(Fields<PushNotifications>& fields);

    /// `ids` is the term of the message.
    void ShowPushNotification(const std::string& ids);
    void HidePushNotification();

    void OnCreate() override;
    void OnBegin() override;

private:
    Ref<UiText> localize;
    Ref<Animator> animator;
    Ref<AnimatorControllerWrapper> animatorWrapper;
};
