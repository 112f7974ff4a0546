/*
 * Plays music on two channels that cross-fade, and sound effects on a fixed set of pooled
 * channels; `OnCreate` builds both sets before anything can play. Each music channel has its own
 * mixer group, whose level is moved by one fade routine per channel, while the global volumes are
 * separate mixer parameters. A sound effect takes the first channel that is not playing and is
 * found again later by its clip. Callers give volumes as linear values, and the mixer holds them
 * in decibels.
 */
#include "foundation/audio/AudioManager.h"

#include "creatures/RandomSfx.h"
#include "foundation/SceneObjectPool.h"

namespace {

constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kSfxVolume = "SfxVolume";
constexpr std::string_view kMasterPitch = "MasterPitch";
// A linear volume, equal to -60 dB. From here down `LinearToDB` answers `kMinVolumeDB`.
constexpr float kQuietestAudible = 0.001f;
/// In seconds. A frame that loads a scene must not swallow a fade.
constexpr float kLongestFadeStep = 0.033f;

// Channels are reused, so the loop, pitch or volume of the last sound would otherwise carry over
// to the next. The pool's copies also start inactive.
void ResetChannel(SoundSource& channel)
{
    channel.object().SetActive(true);
    channel.SetLoop(false);
    channel.SetPitch(1);
    channel.SetVolume(1);
    channel.SetPan(0);
}

float ReadVolume(const MixerGroup& group, std::string_view parameter)
{
    // A parameter for which the mixer gives no value counts as `kMaxVolumeDB`.
    return AudioManager::DBToLinear(group.mixer().GetParameter(parameter).value_or(AudioManager::kMaxVolumeDB));
}

}  // namespace

void AudioManager::Describe(Fields<AudioManager>& fields)
{
    fields.Add("_masterMixerGroup", &AudioManager::_masterMixerGroup);
    fields.Add("_musicsMixerGroup", &AudioManager::_musicsMixerGroup);
    fields.Add("_sfxMixerGroup", &AudioManager::_sfxMixerGroup);
    fields.Add("_defaultFadeTime", &AudioManager::_defaultFadeTime);
    fields.Add("calculateAmplitude", &AudioManager::calculateAmplitude);
    fields.Add("_trace", &AudioManager::_trace);
    fields.Add("_numSfxChannels", &AudioManager::_numSfxChannels);
}

// Defined here, where `SceneObjectPool` is a complete type, because the `unique_ptr` to it needs
// that to destroy the pool.
AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::OnCreate()
{
    CreateMusicChannels();
    CreateSfxChannels();
}

void AudioManager::CreateMusicChannels()
{
    const auto holder = SceneObject::Create("MusicAudioSources", object());
    for (std::size_t i = 0; i < kMusicChannels; ++i) {
        _musicAudioSource[i] =
            SceneObject::Create(fmt::format("MusicChannel {}", i), holder)->AddComponent<SoundSource>();
        _musicAudioSource[i]->SetOutput(_musicsMixerGroup[i]);
        _musicAudioSource[i]->SetLoop(true);
        // Starts at the bottom, so that the first song has something to fade in from.
        SetMusicLevel(i, 0);
    }
    // The bus that carries the music's volume, above the two groups that cross-fade.
    const MixerGroup bus = _musicsMixerGroup[0].above();
    _musicBusSource = SceneObject::Create("MusicBusChannel", holder)->AddComponent<SoundSource>();
    _musicBusSource->SetOutput(bus ? bus : _musicsMixerGroup[0]);
}

void AudioManager::CreateSfxChannels()
{
    const auto holder = SceneObject::Create("SfxAudioSources", object());
    const auto model = SceneObject::Create("SfxChannel", holder);
    // The output is set before the pool copies the model, so that the copies come with it.
    model->AddComponent<SoundSource>()->SetOutput(_sfxMixerGroup);
    _audioSourceObjs = std::make_unique<SceneObjectPool>(model, _numSfxChannels, holder);
    DestroyNow(model);
    // The channels are listed once. A copy that the pool made later would not be played on.
    for (const Ref<SceneObject>& copy : _audioSourceObjs->GetObjects())
        _sfxAudioSource.push_back(copy->GetComponent<SoundSource>());
}

// The result is empty without a clip or a free channel. The channel is only lent: once its sound
// ends, another may take it, so pass the clip along with it when stopping or changing the sound.
Ref<SoundSource> AudioManager::PlaySfx(const Clip& clip, bool loop)
{
    if (!clip)
        return {};
    const Ref<SoundSource> channel = TakeFreeChannel();
    if (!channel) {
        TraceRefusal(*clip);
        return {};
    }
    channel->SetClip(clip);
    channel->SetLoop(loop);
    channel->Play();
    if (_trace)
        Log::Info("Playing Sfx '{}'", clip->name);
    return channel;
}

void AudioManager::PlaySfxOneShot(const Clip& clip, float volumeScale)
{
    if (!clip || _sfxAudioSource.empty())
        return;
    // One-shots share the first channel, even while it plays something else.
    SoundSource& channel = *_sfxAudioSource.front();
    // Not done to an active channel, since it would end the loop and reset the pitch of a sound
    // still playing there.
    if (!channel.object().activeSelf())
        ResetChannel(channel);
    channel.SetVolume(1);
    channel.PlayOneShot(clip, volumeScale);
}

void AudioManager::PlayCustomSfx(const std::shared_ptr<Sfx>& sfx, const Sfx::SfxProps* customProps,
                                 Ref<SceneObject> trans)
{
    if (!sfx || !sfx->_audioClip)
        return;
    const Clip& clip = sfx->_audioClip;
    // Custom properties replace the sound's own as a whole; the two are not merged.
    const Sfx::SfxProps& props = customProps ? *customProps : sfx->_props;
    const Ref<SoundSource> channel = TakeFreeChannel();
    // A channel that was taken and then refused needs no handing back, because it counts as free
    // for as long as it is not playing.
    if (!channel || IsAtSameSfxLimit(clip, props)) {
        TraceRefusal(*clip);
        return;
    }

    channel->SetClip(clip);
    channel->SetLoop(props._loop);
    if (props._randomPitched)
        channel->SetPitch(Random::drawing().Range(props._minPitch, props._maxPitch));
    channel->SetVolume(props._maxVolume);
    // A silent sound is not started, which leaves the channel free for others.
    if (channel->volume() <= 0)
        return;
    channel->Play();
    if (_trace) {
        const bool showsPosition = props._spatialBlended && trans;
        Log::Info("Playing Sfx '{}'{}", clip->name, showsPosition ? " on position " + ToString(trans->position()) : "");
    }
}

void AudioManager::PlayRandomSfx(const std::shared_ptr<RandomSfx>& randomSfx, Ref<SceneObject>)
{
    if (randomSfx)
        PlaySfx(randomSfx->Pick(), false);
}

void AudioManager::StopSfx(const Clip& clip, Ref<SoundSource> channel)
{
    // An idle channel keeps its last clip, and must not stand in for the one that still loops it.
    Ref<SoundSource> found = FindChannel(clip, true, channel);
    if (!found)
        found = FindChannel(clip, false, channel);
    if (!found)
        return;
    found->Stop();
    if (_trace)
        Log::Info("Sfx '{}' stopped", clip->name);
}

void AudioManager::StopAllSfx()
{
    std::ranges::for_each(_sfxAudioSource, &SoundSource::Stop);
}

void AudioManager::PauseAllSfx()
{
    std::ranges::for_each(_sfxAudioSource, &SoundSource::Pause);
}

void AudioManager::UnpauseAllSfx()
{
    std::ranges::for_each(_sfxAudioSource, &SoundSource::Resume);
}

void AudioManager::ModifyPitchSfx(const Clip& clip, float pitch, Ref<SoundSource> channel)
{
    // The clip is checked along with the channel, because the channel may have passed to another
    // sound since the caller got it.
    if (channel && IsPlayingSfx(clip, true, channel))
        channel->SetPitch(pitch);
}

void AudioManager::ModifyVolumeSfx(const Clip& clip, float volume, Ref<SoundSource> channel)
{
    if (channel && IsPlayingSfx(clip, true, channel))
        channel->SetVolume(volume);
}

bool AudioManager::IsPlayingSfx(const Clip& clip, bool bPlay, Ref<SoundSource> channel) const
{
    return static_cast<bool>(FindChannel(clip, bPlay, channel));
}

Ref<SoundSource> AudioManager::TakeFreeChannel()
{
    // Whether a channel is free depends on its playing, not on the pool's active flags. The search
    // runs from the front, so the channel of the one-shots is also the first to be taken.
    const auto free = std::ranges::find(_sfxAudioSource, false, &SoundSource::isPlaying);
    if (free == _sfxAudioSource.end()) {
        Log::Error("PlaySfx: not enough sfx channels");
        return {};
    }
    // Cleared on taking, since a sound that runs out leaves its settings behind.
    ResetChannel(**free);
    return *free;
}

bool AudioManager::IsAtSameSfxLimit(const Clip& clip, const Sfx::SfxProps& props) const
{
    const auto hasJustStarted = [&](const Ref<SoundSource>& channel) {
        // With a limit of 2 and a threshold of 0.1 seconds, a third start is refused while two
        // channels are playing the clip and are both less than 0.1 seconds into it.
        return channel->isPlaying() && channel->clip() == clip && channel->time() < props._sameSfxTimeThrehold;
    };
    return props._checkConsecutiveSfx && std::ranges::count_if(_sfxAudioSource, hasJustStarted) >= props._maxSameSfx;
}

Ref<SoundSource> AudioManager::FindChannel(const Clip& clip, bool mustPlay, Ref<SoundSource> wanted) const
{
    const auto found = std::ranges::find_if(_sfxAudioSource, [&](const Ref<SoundSource>& channel) {
        // An empty clip matches nothing, even though an unused channel may hold none either. An
        // empty `wanted` accepts any channel.
        return clip && channel->clip() == clip && (!mustPlay || channel->isPlaying()) && (!wanted || channel == wanted);
    });
    return found == _sfxAudioSource.end() ? nullptr : *found;
}

void AudioManager::TraceRefusal(const AudioClip& clip) const
{
    if (_trace)
        Log::Info("Sfx '{}' will not be played", clip.name);
}

Ref<SoundSource> AudioManager::PlayMusic(const Clip& clip, float fadeTime, bool loop, float offset)
{
    // Channel 0 counts as busy until its fade-out has stopped it. A call during that fade
    // therefore takes channel 1 again and replaces its clip.
    const std::size_t target = _musicAudioSource[0]->isPlaying() ? 1 : 0;
    _musicPlaying = _musicAudioSource[target];
    _musicPlaying->SetClip(clip);
    _musicPlaying->SetTime(offset);
    _musicPlaying->SetLoop(loop);
    _musicPlaying->Play();
    FadeIn(target, fadeTime);
    // The stop at the end is what frees the other channel for the next song.
    FadeOut(1 - target, fadeTime, true);
    if (_trace && clip)
        Log::Info("[AudioManager::PlayMusic] audioClip: {}", clip->name);
    return _musicPlaying;
}

Ref<SoundSource> AudioManager::PlayOnMusicBus(const Clip& clip)
{
    if (!clip || !_musicBusSource)
        return {};
    // There is a single bus channel, so a new clip takes the place of the last. The fades,
    // `StopMusic` and `PauseMusic` do not touch its source.
    ResetChannel(*_musicBusSource);
    _musicBusSource->SetClip(clip);
    _musicBusSource->Play();
    return _musicBusSource;
}

void AudioManager::StopMusic(float fadeTime)
{
    // A negative time stands for the default one.
    for (std::size_t i = 0; i < kMusicChannels; ++i)
        FadeOut(i, fadeTime < 0 ? _defaultFadeTime : fadeTime, true);
}

void AudioManager::PauseMusic()
{
    for (std::size_t i = 0; i < kMusicChannels; ++i)
        FadeOut(i, _defaultFadeTime, false);
}

void AudioManager::ResumeMusic()
{
    if (const auto index = FirstPlayingMusic())
        FadeIn(*index, _defaultFadeTime);
}

float AudioManager::GetMusicCurrentTime() const
{
    const auto index = FirstPlayingMusic();
    return index ? _musicAudioSource[*index]->time() : 0;
}

bool AudioManager::IsPlayingMusicClip(const Clip& clip) const
{
    return _musicAudioSource[_musicAudioSource[0]->isPlaying() ? 0 : 1]->clip() == clip;
}

bool AudioManager::AnyMusicIsBeingPlayed() const
{
    return FirstPlayingMusic().has_value();
}

std::optional<std::size_t> AudioManager::FirstPlayingMusic() const
{
    for (std::size_t i = 0; i < kMusicChannels; ++i)
        if (_musicAudioSource[i]->isPlaying())
            return i;
    return std::nullopt;
}

void AudioManager::FadeIn(std::size_t index, float fadeTime)
{
    // Left set by an earlier fade-out, the flag would stop the song at the end of its fade-in.
    stopsAfterFade[index] = false;
    // Two routines on one channel would both write the same level.
    fadeRoutines[index].Stop();
    fadeRoutines[index] = StartRoutine(CoFade(index, 1, fadeTime));
}

void AudioManager::FadeOut(std::size_t index, float fadeTime, bool stopAfter)
{
    // A pause in the middle of a cross-fade must not keep the old song alive for the resume to find.
    stopsAfterFade[index] = stopsAfterFade[index] || stopAfter;
    fadeRoutines[index].Stop();
    fadeRoutines[index] = StartRoutine(CoFade(index, 0, fadeTime));
}

Routine AudioManager::CoFade(std::size_t index, float targetVolume, float fadeTime)
{
    // Starts from the present level, so a fade that cuts another short goes on without a jump.
    const float startVolume = ReadVolume(_musicsMixerGroup[index], VolumeParameter(index));
    // The timer moves before the test, so a time of zero or less goes straight to the target.
    // Unscaled time lets the music fade while the game's clock is slowed or stopped. In a fade of
    // 1 second, a frame of 0.5 seconds moves the level by 0.033 of the way, not by half.
    for (float timer = 0; (timer += std::min(Time::unscaledDelta(), kLongestFadeStep)) < fadeTime;) {
        SetMusicLevel(index, Lerp(startVolume, targetVolume, timer / fadeTime));
        co_await NextFrame();
    }
    // The loop ends before it has set the exact target.
    SetMusicLevel(index, targetVolume);
    if (stopsAfterFade[index])
        _musicAudioSource[index]->Stop();
}

std::string AudioManager::VolumeParameter(std::size_t index) const
{
    // The mixer has to expose a parameter named after each music group: a group `A` needs
    // `AVolume`. Renaming a group alone breaks its fades.
    return _musicsMixerGroup[index].name() + "Volume";
}

void AudioManager::SetMusicLevel(std::size_t index, float volume)
{
    const std::string parameter = VolumeParameter(index);
    if (!_musicsMixerGroup[index].mixer().SetParameter(parameter, LinearToDB(volume)))
        Log::Error("Error setting volume on exposed param {}", parameter);
}

float AudioManager::GetGlobalMusicVolume() const
{
    return ReadVolume(_musicsMixerGroup[0], kMusicVolume);
}

void AudioManager::SetGlobalMusicVolume(float volume)
{
    // Separate from the levels that the fades move, as long as no music group is named `Music`,
    // which would give both the same parameter.
    _musicsMixerGroup[0].mixer().SetParameter(kMusicVolume, LinearToDB(volume));
}

float AudioManager::GetGlobalFXVolume() const
{
    return ReadVolume(_sfxMixerGroup, kSfxVolume);
}

void AudioManager::SetGlobalFXVolume(float volume)
{
    _sfxMixerGroup.mixer().SetParameter(kSfxVolume, LinearToDB(volume));
}

void AudioManager::SetGeneralPitch(float newPitch)
{
    // Passed on as it is, without the conversion that volumes need.
    _masterMixerGroup.mixer().SetParameter(kMasterPitch, newPitch);
}

float AudioManager::DBToLinear(float dbVal)
{
    // -20 dB gives 0.1, and anything above 0 dB is cut to 1.
    return Clamp01(std::pow(10.0f, dbVal / 20));
}

float AudioManager::LinearToDB(float linearVal)
{
    // The threshold also keeps zero and negative values away from the logarithm. A volume of 0.5
    // gives about -6 dB before the clamp.
    return linearVal > kQuietestAudible ? Clamp(20 * std::log10(linearVal), kMinVolumeDB, kMaxVolumeDB) : kMinVolumeDB;
}
