/*
 * Takes the story video to its finish event. While the clip plays, each frame looks for a skip and
 * for the closing stretch, and the clip's own event reports its end. These paths share one closing
 * fade, and the finish is held back until that fade is over.
 */
#include "platform/video/ZupletsVideo.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiGroup.h"
#include "foundation/effects/SceneFader.h"
#include "platform/save/SaveHandler.h"
#include "platform/video/PS4VideoPlayback.h"
#include "platform/video/VideoPlayerEngine.h"

void ZupletsVideo::Describe(Fields<ZupletsVideo>& fields)
{
    fields.Add("videoPlayerPS4", &ZupletsVideo::videoPlayerPS4);
    fields.Add("videoPlayerEngine", &ZupletsVideo::videoPlayerEngine);
    fields.Add("secondsBeforeEndToFadeToHub", &ZupletsVideo::secondsBeforeEndToFadeToHub);
    fields.Add("timeBeforeCanPassVideo", &ZupletsVideo::timeBeforeCanPassVideo);
}

void ZupletsVideo::OnCreate()
{
    videoPlayer = videoPlayerEngine;
    _videoCanvasGroup = videoPlayerEngine->GetComponentInChildren<UiGroup>(Search::All);
    if (videoPlayerPS4)
        Destroy(Ref<SceneObject>(videoPlayerPS4->object()));
}

void ZupletsVideo::OnActivate()
{
    // If this runs again, dropping the old subscription first keeps one clip end from being
    // handled twice.
    videoPlayer->loopPointReached.UnsubscribeAll(this);
    videoPlayer->loopPointReached.Subscribe(this, &ZupletsVideo::OnClipEnded);
}

void ZupletsVideo::PlayVideo()
{
    videoPlayer->Play();
}

void ZupletsVideo::PauseVideo()
{
    videoPlayer->Pause();
}

void ZupletsVideo::StopVideo()
{
    videoPlayer->Stop();
}

void ZupletsVideo::OnFrame()
{
    if (!videoPlayer->isPlaying())
        return;
    if (IsSkipWanted()) {
        // Set before the routine starts, so a press in a later frame cannot start a second skip.
        _wasInterrupted = true;
        StartRoutine(CoSkip());
    }
    // With the default of 6, a clip of 60 seconds starts its fade at 54. Without the length check,
    // an unknown length of 0 would start it at once.
    if (videoPlayer->length() > 0 && videoPlayer->time() >= videoPlayer->length() - secondsBeforeEndToFadeToHub)
        StartClosingFade();
}

// Refused while the save is marked as a first game, and otherwise until the clip has run for
// timeBeforeCanPassVideo seconds.
bool ZupletsVideo::IsSkipWanted() const
{
    return ServerInputManager::instance->IsButtonDown(InputAction::Accept) && !_wasInterrupted &&
           !SaveHandler::instance->saveData().userStats.firstTimePlaying &&
           videoPlayer->time() >= timeBeforeCanPassVideo;
}

void ZupletsVideo::OnClipEnded()
{
    StartRoutine(CoFinish());
}

void ZupletsVideo::StartClosingFade()
{
    // The exchange gives back the old value, so only the first call starts a fade.
    if (!std::exchange(fading, true))
        closingFade = StartRoutine(CoFadeToHub());
}

Routine ZupletsVideo::CoFadeToHub()
{
    onVideoStartedFadeOutEvent();
    SceneFader& fader = *SceneFader::instance;
    fader.SetBackGroundColor(Color::White());
    co_await fader.CoFadeOut(0, true);
    // Hidden only after the fade out is through, so the white covers the change.
    _videoCanvasGroup->SetAlpha(0);
    co_await fader.CoFadeIn(fader.mediumFadeTime, true);
}

Routine ZupletsVideo::CoSkip()
{
    StartClosingFade();
    for (float volume = 1; volume > 0;) {
        volume -= Time::delta();
        videoPlayer->SetVolume(volume);
        co_await NextFrame();
    }
    co_await CoFinish();
}

// A clip that is broken, or of unknown length, gets here without its flash. That has to be over first, since the menu
// answers the finish by destroying this.
Routine ZupletsVideo::CoFinish()
{
    StartClosingFade();
    co_await While([this] { return closingFade.isRunning(); });
    onVideoFinishedEvent();
}
