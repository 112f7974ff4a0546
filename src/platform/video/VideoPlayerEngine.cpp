/*
 * Adapts the engine's player to the IVideoPlayer interface by forwarding calls to the component on
 * the same object. OnCreate has to run first, since it fetches the player that the other methods
 * use.
 */
#include "platform/video/VideoPlayerEngine.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"

void VideoPlayerEngine::OnCreate()
{
    videoPlayer = GetComponent<VideoPlayer>();
    // Passes the engine's event on as this player's own, so listeners need to know only the
    // interface.
    videoPlayer->loopPointReached.Subscribe(this, [this] { loopPointReached(); });
    audioSource = videoPlayer->audioSource;
}

void VideoPlayerEngine::OnActivate()
{
    // The texture is shared, and may still hold the end of an earlier showing.
    if (videoPlayer->targetTexture)
        videoPlayer->targetTexture->Clear(Color::Black());
}

void VideoPlayerEngine::Play()
{
    videoPlayer->Play();
}

void VideoPlayerEngine::Pause()
{
    videoPlayer->Pause();
}

void VideoPlayerEngine::Stop()
{
    videoPlayer->Stop();
}

void VideoPlayerEngine::SetVolume(float newVol)
{
    // Without a sound source there is no volume to set.
    if (audioSource)
        audioSource->SetVolume(newVol);
}

float VideoPlayerEngine::time() const
{
    return videoPlayer->time();
}

float VideoPlayerEngine::length() const
{
    return videoPlayer->length();
}

bool VideoPlayerEngine::isPlaying() const
{
    return videoPlayer->isPlaying();
}
