#pragma once

#include "engine/scene/Component.h"

class Animator;
class AnimatorControllerWrapper;
class AudioClip;
class Camera;
class HubNewZuplet;
class NewZupletPod;
class NewZupletUI;
class UiText;
class ZupletsGenerator;
struct ZupletSkin;

/// The birth of a creature that the players have earned. It begins when its object is activated, and from then on the
/// animations of the pod, the newborn and the camera give the cues.
class NewZuplet final : public Component {
public:
    static void Describe(Fields<NewZuplet>& fields);

    void OnBegin() override;

    Ref<HubNewZuplet> hubNewZuplet;
    float timeBeforeZoomOut = 2;  // seconds after the camera's animation

    Event<> onNewZupletFinishedEvent;
    /// The newborn has landed.
    Event<NewZuplet&> onZupletBornEvent;

private:
    std::shared_ptr<ZupletSkin> NewbornSkin() const;
    void PrepareNewborn();
    void OnPodStartShaking();
    void OnZupletBornAndTouchesFloor();
    void OnCameraAnimationFinished();
    Routine CoFadeOut();
    void OnFadeFinished();

    Ref<SceneObject> zupletSlot;  // its first child is a placeholder
    Ref<ZupletsGenerator> zupletGenerator;
    Ref<NewZupletUI> newZupletUI;
    Ref<NewZupletPod> newZupletPod;
    Ref<Camera> overlayParticlesCamera;
    Ref<Animator> newZupletUIAnimator;
    Ref<UiText> numZupletsTxt;
    std::shared_ptr<AudioClip> newZupletBgm;
    float timeBeforeFade = 3;  // seconds after the camera's animation

    RoutineHandle fadeOut;
};

/// The egg that the newborn comes out of. Its animation calls the two operations.
class NewZupletPod final : public Component {
public:
    static void Describe(Fields<NewZupletPod>& fields);

    void OnStartShaking() { onStartShakingEvent(); }
    void AnimationFinished() { object().SetActive(false); }

    Event<> onStartShakingEvent;
};
