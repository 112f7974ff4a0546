#pragma once

#include "engine/core/KeptBlocks.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class AudioClip;
class SoundOutput;
class SoundSource;
class SoundStream;
struct SoundBuffer;
struct SoundDevice;

/// What a voice plays, and for which source.
struct VoiceOrigin {
    std::shared_ptr<AudioClip> clip;
    Ref<SoundSource> source;
};

/// The one sound that a device lets through: a clip, as one source plays it or, without a source, as any does.
struct Solo {
    std::shared_ptr<AudioClip> clip;
    Ref<SoundSource> source;
    bool anySource = true;

    bool Lets(const VoiceOrigin& origin) const { return origin.clip == clip && (anySource || origin.source == source); }
};

/// One clip sounding on the device. It starts at its first update, and destroying it cuts it off.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;  // 0 holds it where it is
        float pan = 0;
        bool loop = false;
    };

    Voice(SoundOutput& output, VoiceOrigin origin, std::shared_ptr<SoundBuffer> samples, double position);
    Voice(SoundOutput& output, VoiceOrigin origin, std::unique_ptr<SoundStream> song);
    Voice(const Voice&) = delete;
    ~Voice();

    // Sounds start by the dozen in play: each takes a block that an ended one gave back.
    static void* operator new(std::size_t size) { return detail::TakeKeptBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::GiveBackKeptBlock(block, size); }

    void Update(const Settings& settings);
    bool isSounding() const;
    const VoiceOrigin& origin() const { return playing; }

private:
    friend class SoundOutput;

    void TakeSource();
    /// The gain last asked for, or silence when the device lets another sound through alone.
    void ApplyGain();
    int state() const;

    SoundOutput* owner;  // null once the device has closed
    VoiceOrigin playing;
    std::shared_ptr<SoundBuffer> buffer;
    std::unique_ptr<SoundStream> stream;  // in place of the buffer
    unsigned source = 0;                  // 0 when the clip is damaged or the device has no voice left
    float gain = 0;
};

/// An OpenAL device, and the clips that have been handed to it.
class SoundOutput {
public:
    /// Null when there is no such device.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    static std::unique_ptr<SoundOutput> OpenLoopback(int rate);

    explicit SoundOutput(std::unique_ptr<SoundDevice> opened);
    ~SoundOutput();

    std::unique_ptr<Voice> MakeVoice(const std::shared_ptr<AudioClip>& clip, double position, Ref<SoundSource> source);
    /// Keeps a voice until it has played its last sample.
    void LetFinish(std::unique_ptr<Voice> voice);
    /// Drops the finished voices, and the samples of songs that no longer play.
    void ReleaseUnused();

    /// Mixes the loopback device's next stereo frames.
    std::vector<float> Render(int frames);

    /// From the next sample mixed on, every voice but the solo's is silent; none lets everything through again.
    void SetSolo(std::optional<Solo> only);
    bool Lets(const Voice& voice) const { return !solo || solo->Lets(voice.origin()); }

private:
    friend class Voice;

    std::unique_ptr<SoundDevice> device;
    std::unordered_map<std::shared_ptr<AudioClip>, std::shared_ptr<SoundBuffer>> buffers;
    std::vector<std::unique_ptr<Voice>> finishing;
    std::vector<Voice*> voices;  // every one made here that still lives
    std::optional<Solo> solo;
    bool hasNewSolo = false;  // since the last mix
};
