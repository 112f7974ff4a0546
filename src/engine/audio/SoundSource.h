#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

class SoundOutput;
class Voice;

/// Plays a clip, and any number of one-shots on top of it. Its position follows the engine's real-time clock and not
/// the sound device, so the game behaves the same with or without one. Deactivating it stops it.
class SoundSource final : public Component {
public:
    static constexpr float kMaxPitch = 4;

    static void Describe(Fields<SoundSource>& fields);

    SoundSource();
    ~SoundSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return mainClip; }
    /// Stops the clip that was playing, and rewinds.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const MixerGroup& output() const { return group; }
    void SetOutput(MixerGroup output) { group = std::move(output); }
    bool loop() const { return isLooping; }
    void SetLoop(bool loop) { isLooping = loop; }
    float volume() const { return level; }
    void SetVolume(float volume) { level = Clamp01(volume); }
    float pitch() const { return speed; }
    void SetPitch(float pitch) { speed = Clamp(pitch, 0, kMaxPitch); }
    /// -1 left to 1 right. Stereo clips keep their own image.
    float pan() const { return side; }
    void SetPan(float pan) { side = Clamp(pan, -1, 1); }

    /// Starts over, or from the time that was set while it was stopped.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// These three reach the one-shots too.
    void Stop();
    void Pause();
    void Resume() { isPaused = false; }
    /// The clip or a one-shot is running, and not paused.
    bool isPlaying() const { return !isPaused && (isStarted || !oneShots.empty()); }

    /// Seconds into the clip.
    float time() const { return static_cast<float>(main.position); }
    void SetTime(float seconds);

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

private:
    friend class SoundSystem;

    struct Playback {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        double position = 0;
        std::unique_ptr<Voice> voice;
        /// The sound system's count of frames handed to the device when it started. A sound started early in a frame
        /// has not been heard by that frame's start, so that frame must not move it on.
        std::uint64_t startedAt = 0;
    };

    bool isBusy() const { return isStarted || !oneShots.empty(); }
    float rate() const;
    bool BeginPlaying();
    void Rewind();
    void Advance(double seconds, SoundOutput* device);
    void UpdateVoices(SoundOutput& device);

    std::shared_ptr<AudioClip> mainClip;
    MixerGroup group;
    bool isLooping = false;
    bool playOnActivate = false;
    float level = 1;
    float speed = 1;
    float side = 0;

    Playback main;
    std::vector<Playback> oneShots;
    bool isStarted = false;
    bool isPaused = false;
};
