#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class AudioClip;
class SoundStream;
struct SoundBuffer;
struct SoundDevice;

/// One clip sounding on the device. It starts at its first update, and destroying it cuts it off.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;  // 0 holds it where it is
        float pan = 0;
        bool loop = false;
    };

    Voice(std::shared_ptr<SoundBuffer> samples, double position);
    explicit Voice(std::unique_ptr<SoundStream> song);
    Voice(const Voice&) = delete;
    ~Voice();

    void Update(const Settings& settings);
    bool isSounding() const;

private:
    void TakeSource();
    int state() const;

    std::shared_ptr<SoundBuffer> buffer;
    std::unique_ptr<SoundStream> stream;  // in place of the buffer
    unsigned source = 0;                  // 0 when the clip is damaged or the device has no voice left
};

/// An OpenAL device, and the clips that have been handed to it.
class SoundOutput {
public:
    /// Null when there is no such device.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    static std::unique_ptr<SoundOutput> OpenLoopback(int rate);

    explicit SoundOutput(std::unique_ptr<SoundDevice> opened);
    ~SoundOutput();

    std::unique_ptr<Voice> MakeVoice(const std::shared_ptr<AudioClip>& clip, double position);
    /// Keeps a voice until it has played its last sample.
    void LetFinish(std::unique_ptr<Voice> voice);
    /// Drops the finished voices, and the samples of songs that no longer play.
    void ReleaseUnused();

    /// Mixes the loopback device's next stereo frames.
    std::vector<float> Render(int frames);

private:
    std::unique_ptr<SoundDevice> device;
    std::unordered_map<std::shared_ptr<AudioClip>, std::shared_ptr<SoundBuffer>> buffers;
    std::vector<std::unique_ptr<Voice>> finishing;
};
