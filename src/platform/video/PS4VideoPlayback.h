/*
 * Offers a player that meets the IVideoPlayer interface without showing a clip, and a component
 * that holds the settings of a movie. Requests to play, pause or stop go through SetState, while
 * the queries give fixed answers.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/video/IVideoPlayer.h"

class UiImage;

namespace Vantor::Video {

/// The console's player. On a computer it only keeps track of what it was told.
class PS4VideoPlayback final : public Component, public IVideoPlayer {
public:
    enum class InteralState { IDLE, STOP, PLAY, PAUSE };

    static void Describe(Fields<PS4VideoPlayback>& fields);

    void Play() override { SetState(InteralState::PLAY); }
    void Pause() override { SetState(InteralState::PAUSE); }
    void Stop() override { SetState(InteralState::STOP); }
    void SetVolume(float) override {}
    float time() const override { return 0; }
    // Zero stands for an unknown length, so code that times something from the end must check for
    // it first.
    float length() const override { return 0; }
    // False even after Play, so a frame loop that works only during playback does nothing with
    // this player.
    bool isPlaying() const override { return false; }

    void FinishPlayer() {}
    void VideoStop() {}
    void CropVideo() {}
    void VideoPlayPause() {}
    void VideoFastForward() {}
    void VideoRewind() {}
    void VideoToggleMute() {}
    void VideoToggleLooping() {}
    void OnMovieEvent(int /*FMVevent*/) {}

    InteralState internalState = InteralState::IDLE;

private:
    void SetState(InteralState state);

    Ref<UiImage> videoImage;
};

/// What the console's player would show.
class PS4VideoPlaybackSettings final : public Component {
public:
    static void Describe(Fields<PS4VideoPlaybackSettings>& fields);

    std::string nextScene;
    std::string moviePath;
    bool canBeSkipped = true;
};

}  // namespace Vantor::Video
