#pragma once

#include "engine/scene/Engine.h"

class SoundOutput;
class SoundSource;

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

    void BeginFrame() override;
    void PrepareDraw() override;

private:
    friend class SoundSource;

    void Watch(SoundSource& source);

    std::unique_ptr<SoundOutput> output;
    std::vector<Ref<SoundSource>> sources;
    std::uint64_t handedOver = 0;  // frames whose sounds have gone to the device, or would have with one open
};
