/*
 * Waits for the rig's animation to report the end of its clip, then for the delay that NewZuplet
 * holds, and moves the camera to the wide shot. NewZuplet listens to the same report for its fade.
 * Without a rig nothing is subscribed and the camera does not pull back.
 */
#include "frontend/rewards/NewZupletCamera.h"

#include "engine/render/Camera.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "frontend/rewards/NewZuplet.h"
#include "level/camera/CameraInterpolator.h"

void NewZupletCamera::Describe(Fields<NewZupletCamera>& fields)
{
    fields.Add("newZuplet", &NewZupletCamera::newZuplet);
    fields.Add("cameraParentAnimatorWrapper", &NewZupletCamera::cameraParentAnimatorWrapper);
    fields.Add("animatedCameraInterpolator", &NewZupletCamera::animatedCameraInterpolator);
    fields.Add("zoomOutCameraShot", &NewZupletCamera::zoomOutCameraShot);
}

void NewZupletCamera::OnBegin()
{
    if (cameraParentAnimatorWrapper) {
        cameraParentAnimatorWrapper->SubscribeBehaviourEvent(kState, BehaviourEvent::StateLoop,
                                                             {this, &NewZupletCamera::OnAnimationFinished});
    }
}

void NewZupletCamera::OnAnimationFinished()
{
    // The state reports after each length of its clip; only the first report may start the move.
    if (!zoomOut)
        zoomOut = StartRoutine(CoZoomOut());
}

Routine NewZupletCamera::CoZoomOut()
{
    co_await Seconds(newZuplet->timeBeforeZoomOut);
    animatedCameraInterpolator->InterpolateTo(zoomOutCameraShot);
}
