/*
 * Keeps each playback's position by adding up elapsed time, and holds a device voice beside it
 * only as a mirror. Starting a sound puts the source on the sound system's watch list; the system
 * then calls `Advance` as a frame begins and `UpdateVoices` when it is drawn. The main clip and
 * the one-shots go through the same steps in both, but only the main clip can loop.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSystem.h"

void SoundSource::Describe(Fields<SoundSource>& fields)
{
    fields.Add("clip", &SoundSource::mainClip);
    fields.Add("output", &SoundSource::group);
    fields.Add("loop", &SoundSource::isLooping);
    fields.Add("playOnActivate", &SoundSource::playOnActivate);
    fields.Add("volume", &SoundSource::level);
    fields.Add("pitch", &SoundSource::speed);
    fields.Add("pan", &SoundSource::side);
    fields.Operation("Play", &SoundSource::Play);
    fields.Operation("Stop", &SoundSource::Stop);
}

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::OnActivate()
{
    if (playOnActivate)
        Play();
}

void SoundSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // The one-shots play on; only the main clip is cut off.
    Rewind();
    mainClip = std::move(clip);
}

void SoundSource::Play()
{
    // Only a running clip is rewound, so a position set by `SetTime` while stopped survives.
    if (isStarted)
        Rewind();
    if (!mainClip || !BeginPlaying())
        return;
    main.clip = mainClip;
    main.startedAt = Engine::Get<SoundSystem>().handedOver;
    isStarted = true;
}

void SoundSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (clip && BeginPlaying())
        oneShots.push_back({std::move(clip), volumeScale, 0, nullptr, Engine::Get<SoundSystem>().handedOver});
}

void SoundSource::Stop()
{
    Rewind();
    oneShots.clear();
    isPaused = false;
}

void SoundSource::Pause()
{
    isPaused = isBusy();
}

void SoundSource::SetTime(float seconds)
{
    main.position = Clamp(seconds, 0, mainClip ? mainClip->length() : 0);
    // The next `UpdateVoices` makes a new voice at the new position.
    main.voice.reset();
}

float SoundSource::rate() const
{
    // Pausing gives 0, which stops the position and holds the voice with one value.
    return isPaused ? 0 : Clamp(speed, 0, kMaxPitch) * std::max(group.pitch(), 0.0f);
}

bool SoundSource::BeginPlaying()
{
    if (!isActiveAndEnabled()) {
        Log::Warning("{}: a sound source that is switched off cannot play", DebugName());
        return false;
    }
    isPaused = false;
    Engine::Get<SoundSystem>().Watch(*this);
    return true;
}

void SoundSource::Rewind()
{
    main = {};
    isStarted = false;
}

void SoundSource::Advance(double seconds, SoundOutput* device)
{
    const auto ends = [&, step = seconds * rate()](Playback& playback, bool loops) {
        // Started at count 7, a sound stands still until `PrepareDraw` has made it 8.
        if (playback.startedAt == Engine::Get<SoundSystem>().handedOver)
            return false;
        playback.position += step;
        const double length = playback.clip->length();
        if (playback.position < length)
            return false;
        // A clip of no length ends even when looping, as `fmod` by 0 gives no number. A long step
        // may pass the end more than once: 5.5 seconds into a 2-second clip becomes 1.5.
        if (loops && length > 0) {
            playback.position = std::fmod(playback.position, length);
            return false;
        }
        // The device runs a little behind the clock.
        if (playback.voice)
            device->LetFinish(std::move(playback.voice));
        return true;
    };

    if (isStarted && ends(main, isLooping))
        Rewind();
    std::erase_if(oneShots, [&](Playback& oneShot) { return ends(oneShot, false); });
}

void SoundSource::UpdateVoices(SoundOutput& device)
{
    const auto update = [&, gain = Clamp01(level) * group.gain()](Playback& playback, bool loops) {
        // Passing the position lets a device that opens in mid-clip join in at the right place.
        if (!playback.voice)
            playback.voice = device.MakeVoice(playback.clip, playback.position, this);
        playback.voice->Update({gain * playback.volume, rate(), Clamp(side, -1, 1), loops});
    };

    if (isStarted)
        update(main, isLooping);
    for (Playback& oneShot : oneShots)
        update(oneShot, false);
}
