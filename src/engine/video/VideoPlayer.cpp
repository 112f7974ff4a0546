/*
 * Plays a clip by moving a position on with unscaled frame time and putting the picture that falls
 * due onto the target texture. `Play` either opens the file or goes on after a pause, and
 * `pictures` tells the two apart: `Pause` keeps it and `Stop` drops it. The sound is decoded whole
 * at opening and handed to the audio source, whose clock is not compared with the position.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Required.h"
#include "engine/render/Texture.h"
#include "engine/video/MediaStream.h"

namespace {

class SoundTrack final : public AudioClip {
public:
    explicit SoundTrack(SoundSamples decoded) : samples(std::move(decoded))
    {
        // The values of all channels are counted together: 96000 in stereo at a rate of 48000 last
        // one second.
        seconds = static_cast<float>(samples.values.size()) / static_cast<float>(samples.channels * samples.rate);
    }

    SoundSamples Decode() const override { return samples; }

private:
    SoundSamples samples;
};

}  // namespace

void VideoPlayer::Describe(Fields<VideoPlayer>& fields)
{
    fields.Add("clip", &VideoPlayer::clip);
    fields.Add("targetTexture", &VideoPlayer::targetTexture);
    fields.Add("audioSource", &VideoPlayer::audioSource);
    fields.Operation("Play", &VideoPlayer::Play);
    fields.Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play()
{
    if (std::exchange(isRunning, true))
        return;
    if (pictures) {
        if (audioSource)
            audioSource->Resume();
        return;
    }
    try {
        Open();
    } catch (const DataError& error) {
        Log::Error("{}: the video cannot be played: {}", DebugName(), error.what());
    }
}

void VideoPlayer::Open()
{
    position = 0;
    seconds = 0;
    const auto file = Content::Find(clip);
    if (!file)
        throw DataError(fmt::format("there is no file \"{}\"", clip));
    Required(targetTexture, "targetTexture").hasMipmaps = false;
    pictures = std::make_unique<PictureStream>(*file);
    seconds = static_cast<float>(pictures->length());
    if (!audioSource)
        return;
    if (SoundSamples sound = ReadSoundTrack(*file); !sound.values.empty()) {
        audioSource->SetClip(std::make_shared<SoundTrack>(std::move(sound)));
        audioSource->Play();
    }
}

void VideoPlayer::Pause()
{
    isRunning = false;
    if (audioSource)
        audioSource->Pause();
}

void VideoPlayer::Stop()
{
    isRunning = false;
    pictures.reset();
    position = 0;
    if (audioSource)
        audioSource->Stop();
}

void VideoPlayer::OnFrame()
{
    if (!isRunning)
        return;
    // Without `pictures` the opening has failed, and the clip ends at once, so listeners of
    // `loopPointReached` are told all the same.
    if (pictures) {
        position += Time::unscaledDelta();
        if (std::optional<Image> picture = pictures->AdvanceTo(position))
            targetTexture->SetPixels(std::move(*picture));
        if (!pictures->IsOverAt(position))
            return;
    }
    // Both are reset before the event, so a listener that calls `Play` opens the clip afresh.
    isRunning = false;
    pictures.reset();
    loopPointReached();
}
