#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class Camera;
class CameraInterpolator;
class NewZuplet;

/// Pulls back from the newborn to the whole island, a while after the camera's own animation has played.
class NewZupletCamera final : public Component {
public:
    /// The rig's animation, whose end cues the rest of the sequence.
    static constexpr std::string_view kState = "NewZuplet";

    static void Describe(Fields<NewZupletCamera>& fields);

    void OnBegin() override;

private:
    void OnAnimationFinished();
    Routine CoZoomOut();

    Ref<NewZuplet> newZuplet;
    Ref<AnimatorControllerWrapper> cameraParentAnimatorWrapper;
    Ref<CameraInterpolator> animatedCameraInterpolator;
    Ref<Camera> zoomOutCameraShot;

    RoutineHandle zoomOut;
};
