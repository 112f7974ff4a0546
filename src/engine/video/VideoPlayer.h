#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class PictureStream;
class RenderTexture;
class SoundSource;

/// Plays a video file onto a texture and through a sound source, in real time. Deactivating it stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts, or goes on after a pause. A file that is missing or broken is logged, and ends in the next frame.
    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const { return isRunning; }
    /// Seconds into the clip.
    float time() const { return static_cast<float>(position); }
    /// 0 before the first `Play`, and for a file that does not say.
    float length() const { return seconds; }

    void OnFrame() override;
    void OnDeactivate() override { Stop(); }

    /// A content path with its ending: `videos/story.webm`.
    std::string clip;
    std::shared_ptr<RenderTexture> targetTexture;
    Ref<SoundSource> audioSource;  // may be empty
    Event<> loopPointReached;

private:
    void Open();

    std::unique_ptr<PictureStream> pictures;
    double position = 0;
    float seconds = 0;
    bool isRunning = false;
};
