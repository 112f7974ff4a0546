#include "engine/audio/SoundOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <deque>

namespace {
constexpr float kLongestKeptClip = 10;  // seconds
}

struct SoundDevice {
    SoundDevice(ALCdevice* opened, const ALCint* attributes)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr)
    {
        alcMakeContextCurrent(context);
    }
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice()
    {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

struct SoundBuffer {
    explicit SoundBuffer(const SoundSamples& samples)
    {
        alGenBuffers(1, &name);
        alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    }
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

/// A song that goes to the device a little ahead of where it plays. Read whole, it would stop the game for several
/// frames.
class SoundStream {
public:
    SoundStream(WavFile song, double position) : file(std::move(song)) { file.Seek(position); }

    /// Takes back what has been played, and fills the queue up.
    void Feed(ALuint source, bool loop)
    {
        ALint played = 0;
        for (alGetSourcei(source, AL_BUFFERS_PROCESSED, &played); played > 0; --played) {
            ALuint name = 0;
            alSourceUnqueueBuffers(source, 1, &name);
            queued.pop_front();
        }
        // The device copies each piece, so one list of samples serves them all.
        piece.channels = file.channels();
        piece.rate = file.rate();
        while (queued.size() < kPiecesAhead) {
            file.ReadInto(kPieceLength, piece.values);
            if (piece.values.empty() && loop) {
                file.Seek(0);
                file.ReadInto(kPieceLength, piece.values);
            }
            if (piece.values.empty())
                return;
            alSourceQueueBuffers(source, 1, &queued.emplace_back(piece).name);
        }
    }

    bool hasMore() const { return !queued.empty(); }

private:
    static constexpr double kPieceLength = 0.25;  // seconds
    static constexpr std::size_t kPiecesAhead = 12;

    WavFile file;
    std::deque<SoundBuffer> queued;
    SoundSamples piece;
};

Voice::Voice(SoundOutput& output, VoiceOrigin origin, std::shared_ptr<SoundBuffer> samples, double position)
    : owner(&output), playing(std::move(origin)), buffer(std::move(samples))
{
    owner->voices.push_back(this);
    if (buffer)
        TakeSource();
    if (!source)
        return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->name));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(position));
}

Voice::Voice(SoundOutput& output, VoiceOrigin origin, std::unique_ptr<SoundStream> song)
    : owner(&output), playing(std::move(origin)), stream(std::move(song))
{
    owner->voices.push_back(this);
    TakeSource();
}

void Voice::TakeSource()
{
    alGenSources(1, &source);
    if (!source)
        return;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice()
{
    if (!owner)
        return;
    std::erase(owner->voices, this);
    if (source)
        alDeleteSources(1, &source);
}

void Voice::ApplyGain()
{
    if (source && owner)
        alSourcef(source, AL_GAIN, owner->Lets(*this) ? gain : 0);
}

void Voice::Update(const Settings& settings)
{
    if (!source || !owner)
        return;
    gain = settings.gain;
    ApplyGain();
    // The listener faces -z, and sounds stand on a half circle in front.
    alSource3f(source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));

    // Asked before feeding, or a song that ran dry in between would play its last pieces again.
    const int now = state();
    if (stream)
        stream->Feed(source, settings.loop);
    else
        alSourcei(source, AL_LOOPING, settings.loop);
    const bool hasRunDry = now == AL_STOPPED && stream && stream->hasMore();

    if (settings.pitch > 0) {
        alSourcef(source, AL_PITCH, settings.pitch);
        if (now == AL_INITIAL || now == AL_PAUSED || hasRunDry)
            alSourcePlay(source);
    } else if (now == AL_PLAYING) {
        alSourcePause(source);
    }
}

bool Voice::isSounding() const
{
    return source && owner && state() == AL_PLAYING;
}

int Voice::state() const
{
    ALint value = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &value);
    return value;
}

namespace {

/// Null for a clip that has to be decoded, such as a video's sound track.
std::unique_ptr<SoundStream> OpenStream(AudioClip& clip, double position)
{
    std::unique_ptr<SoundStream> stream;
    if (const auto path = Content::Find(clip.path + ".wav")) {
        Guarded(&clip, "opening", [&] {
            if (WavFile file(*path); file.isPlain())
                stream = std::make_unique<SoundStream>(std::move(file), position);
        });
    }
    return stream;
}

std::unique_ptr<SoundOutput> OutputOn(ALCdevice* handle, const ALCint* attributes)
{
    auto device = std::make_unique<SoundDevice>(handle, attributes);
    return device->context ? std::make_unique<SoundOutput>(std::move(device)) : nullptr;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers()
{
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_STEREO_SOURCES, 32, 0};
    return OutputOn(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int rate)
{
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return OutputOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundOutput::SoundOutput(std::unique_ptr<SoundDevice> opened) : device(std::move(opened)) {}

SoundOutput::~SoundOutput()
{
    finishing.clear();
    // The sources that still hold voices outlive the device, and must not reach it.
    for (Voice* voice : voices) {
        if (voice->source)
            alDeleteSources(1, &voice->source);
        voice->owner = nullptr;
    }
}

std::unique_ptr<Voice> SoundOutput::MakeVoice(const std::shared_ptr<AudioClip>& clip, double position,
                                              Ref<SoundSource> source)
{
    VoiceOrigin origin{clip, std::move(source)};
    if (auto stream = clip->length() > kLongestKeptClip ? OpenStream(*clip, position) : nullptr)
        return std::make_unique<Voice>(*this, std::move(origin), std::move(stream));

    const auto [entry, isNew] = buffers.try_emplace(clip);
    std::shared_ptr<SoundBuffer>& buffer = entry->second;
    if (isNew)
        Guarded(clip.get(), "decoding", [&] { buffer = std::make_shared<SoundBuffer>(clip->Decode()); });
    return std::make_unique<Voice>(*this, std::move(origin), buffer, position);
}

void SoundOutput::LetFinish(std::unique_ptr<Voice> voice)
{
    finishing.push_back(std::move(voice));
}

void SoundOutput::ReleaseUnused()
{
    std::erase_if(finishing, [](const auto& voice) { return !voice->isSounding(); });
    std::erase_if(buffers, [](const auto& entry) {
        return entry.first->length() > kLongestKeptClip && entry.second.use_count() == 1;
    });
}

std::vector<float> SoundOutput::Render(int frames)
{
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    // OpenAL glides from one gain to the next over the stretch that it mixes, so the voices that a new solo leaves
    // out would fade through all of it. The glide is given a sample of its own, which is left silent.
    int glide = 0;
    if (frames > 0 && std::exchange(hasNewSolo, false)) {
        std::array<float, 2> faded{};
        alcRenderSamplesSOFT(device->handle, faded.data(), 1);
        glide = 1;
    }
    alcRenderSamplesSOFT(device->handle, samples.data() + 2 * glide, frames - glide);
    return samples;
}

void SoundOutput::SetSolo(std::optional<Solo> only)
{
    solo = std::move(only);
    hasNewSolo = true;
    for (Voice* voice : voices)
        voice->ApplyGain();
}
