#pragma once

#include "engine/audio/SoundSource.h"
#include "foundation/audio/Sfx.h"

class RandomSfx;
class SceneObjectPool;

/// The host's one sound service, reached through `MainSystem::audioManager()`: two music channels that cross-fade, a
/// pool of effect channels, and the global levels. Volumes are linear, 0 to 1. Playing an empty clip does nothing.
class AudioManager final : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr float kMinVolumeDB = -80;
    static constexpr float kMaxVolumeDB = 0;

    static void Describe(Fields<AudioManager>& fields);

    AudioManager();
    ~AudioManager() override;
    void OnCreate() override;

    // Effects. A `channel` is what `PlaySfx` gave; it may since have been reused, which is why the clip is named too.

    /// Empty when every channel is busy.
    Ref<SoundSource> PlaySfx(const Clip& clip, bool loop = false);
    /// Layers the clip over whatever the first channel plays.
    void PlaySfxOneShot(const Clip& clip, float volumeScale = 1);
    /// `customProps` replace the sound's own. `trans` only shows in the trace.
    void PlayCustomSfx(const std::shared_ptr<Sfx>& sfx, const Sfx::SfxProps* customProps = nullptr,
                       Ref<SceneObject> trans = {});
    void PlayRandomSfx(const std::shared_ptr<RandomSfx>& randomSfx, Ref<SceneObject> trans = {});
    /// Stops one channel: the given one, or else the first that plays the clip.
    void StopSfx(const Clip& clip, Ref<SoundSource> channel = {});
    void StopAllSfx();
    void PauseAllSfx();
    void UnpauseAllSfx();
    void ModifyPitchSfx(const Clip& clip, float pitch, Ref<SoundSource> channel);
    void ModifyVolumeSfx(const Clip& clip, float volume, Ref<SoundSource> channel);
    /// Without `bPlay` it is enough that a channel still holds the clip.
    bool IsPlayingSfx(const Clip& clip, bool bPlay = true, Ref<SoundSource> channel = {}) const;

    // Music. Fades run on unscaled time; one of 0 seconds is over before the call returns.

    Ref<SoundSource> PlayMusic(const Clip& clip, float fadeTime = 1, bool loop = true, float offset = 0);
    /// Plays a clip once at the music's volume, beside the songs and out of reach of their fades and pauses: the
    /// settings sound it when the music's volume changes. Empty when the music has no channels.
    Ref<SoundSource> PlayOnMusicBus(const Clip& clip);
    /// A negative time means the default one.
    void StopMusic(float fadeTime = -1);
    /// The music runs on unheard.
    void PauseMusic();
    void ResumeMusic();
    float GetMusicCurrentTime() const;
    bool IsPlayingMusicClip(const Clip& clip) const;
    bool AnyMusicIsBeingPlayed() const;
    float defaultFadeTime() const { return _defaultFadeTime; }

    float GetGlobalMusicVolume() const;
    void SetGlobalMusicVolume(float volume);
    float GetGlobalFXVolume() const;
    void SetGlobalFXVolume(float volume);
    void SetGeneralPitch(float newPitch);

    static float DBToLinear(float dbVal);
    static float LinearToDB(float linearVal);

    bool calculateAmplitude = true;

private:
    static constexpr std::size_t kMusicChannels = 2;

    void CreateMusicChannels();
    void CreateSfxChannels();

    Ref<SoundSource> TakeFreeChannel();
    bool IsAtSameSfxLimit(const Clip& clip, const Sfx::SfxProps& props) const;
    Ref<SoundSource> FindChannel(const Clip& clip, bool mustPlay, Ref<SoundSource> wanted) const;
    void TraceRefusal(const AudioClip& clip) const;

    std::optional<std::size_t> FirstPlayingMusic() const;
    void FadeIn(std::size_t index, float fadeTime);
    void FadeOut(std::size_t index, float fadeTime, bool stopAfter);
    Routine CoFade(std::size_t index, float targetVolume, float fadeTime);
    std::string VolumeParameter(std::size_t index) const;
    void SetMusicLevel(std::size_t index, float volume);

    MixerGroup _masterMixerGroup;
    std::array<MixerGroup, kMusicChannels> _musicsMixerGroup;
    MixerGroup _sfxMixerGroup;
    float _defaultFadeTime = 1;  // seconds
    bool _trace = false;
    int _numSfxChannels = 50;

    std::unique_ptr<SceneObjectPool> _audioSourceObjs;
    std::array<Ref<SoundSource>, kMusicChannels> _musicAudioSource;
    Ref<SoundSource> _musicBusSource;  // plays into the group that both music channels play into
    std::vector<Ref<SoundSource>> _sfxAudioSource;
    std::array<RoutineHandle, kMusicChannels> fadeRoutines;
    std::array<bool, kMusicChannels> stopsAfterFade{};
    Ref<SoundSource> _musicPlaying;
};
