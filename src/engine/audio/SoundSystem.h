#pragma once

#include "engine/scene/Engine.h"

class AudioClip;
class SoundOutput;
class SoundSource;
struct Solo;

/// Moves the playing sources along, and mirrors them on a device once one is opened. Until then it is silent and costs
/// one addition for each playing sound.
class SoundSystem final : public System {
public:
    static constexpr int kLoopbackRate = 44100;

    SoundSystem();
    ~SoundSystem() override;

    /// Opens the speakers. With none it logs a warning and stays silent.
    void OpenDevice();
    /// Opens a device that plays into memory, for tests.
    void OpenLoopback();
    /// The next stretch of the loopback device's output: left and right samples in turn.
    std::vector<float> ReadLoopback(double seconds);

    /// Lets one sound alone through to the device: the clip as that source plays it or, with no source, as any source
    /// does. Every other voice is mixed silent, whatever volumes the game gives it, until `HearAll`. Nothing that the
    /// game does changes, so a test can play a stretch of the game again and hear each of its sounds apart from the
    /// rest. The loopback device applies a change from the next sample that it mixes, which it leaves silent; the
    /// speakers glide to it. A source that is gone by then is heard nowhere.
    void HearOnly(std::shared_ptr<AudioClip> clip, Ref<SoundSource> source = {});
    void HearAll();

    void BeginFrame() override;
    void PrepareDraw() override;

private:
    friend class SoundSource;

    void Watch(SoundSource& source);
    void PassOnSolo();

    std::unique_ptr<SoundOutput> output;
    std::unique_ptr<Solo> solo;  // kept for a device that opens later
    std::vector<Ref<SoundSource>> sources;
    std::uint64_t handedOver = 0;  // frames whose sounds have gone to the device, or would have with one open
};
