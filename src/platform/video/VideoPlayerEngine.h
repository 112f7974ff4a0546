/*
 * Declares the component through which code written against IVideoPlayer drives the engine's own
 * player.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/video/IVideoPlayer.h"

class SoundSource;
class VideoPlayer;

/// Plays through the engine's `VideoPlayer` on the same object.
class VideoPlayerEngine final : public Component, public Vantor::Video::IVideoPlayer {
public:
    void OnCreate() override;
    void OnActivate() override;

    void Play() override;
    void Pause() override;
    void Stop() override;
    void SetVolume(float newVol) override;
    float time() const override;
    float length() const override;
    bool isPlaying() const override;

private:
    Ref<VideoPlayer> videoPlayer;
    // Taken from the player in OnCreate. It may be empty, and SetVolume then does nothing.
    Ref<SoundSource> audioSource;
};
