#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class UiGroup;
class VideoPlayerEngine;
namespace Vantor::Video {
class IVideoPlayer;
class PS4VideoPlayback;
}  // namespace Vantor::Video

/// Plays the story video over the menu, and gives way to the hub with a white flash shortly before the end.
class ZupletsVideo final : public Component {
public:
    static void Describe(Fields<ZupletsVideo>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    void PlayVideo();
    void PauseVideo();
    void StopVideo();

    const Ref<UiGroup>& videoCanvasGroup() const { return _videoCanvasGroup; }
    /// It was skipped.
    bool wasInterrupted() const { return _wasInterrupted; }

    /// Comes once, and always before the finish.
    Event<> onVideoStartedFadeOutEvent;
    Event<> onVideoFinishedEvent;

private:
    bool IsSkipWanted() const;
    void OnClipEnded();
    void StartClosingFade();
    Routine CoFadeToHub();
    Routine CoSkip();
    Routine CoFinish();

    Ref<Vantor::Video::PS4VideoPlayback> videoPlayerPS4;
    Ref<VideoPlayerEngine> videoPlayerEngine;
    float secondsBeforeEndToFadeToHub = 6;
    float timeBeforeCanPassVideo = 3;

    Ref<Vantor::Video::IVideoPlayer> videoPlayer;
    Ref<UiGroup> _videoCanvasGroup;
    RoutineHandle closingFade;
    bool _wasInterrupted = false;
    bool fading = false;
};
