/*
 * Drives the playing sources from both ends of a frame: `BeginFrame` moves their positions on, and
 * `PrepareDraw` counts the frame and brings the device's voices into line. The count rises with or
 * without a device, so positions run the same either way.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"

SoundSystem::SoundSystem() = default;
SoundSystem::~SoundSystem() = default;

void SoundSystem::OpenDevice()
{
    if (!output)
        output = SoundOutput::OpenSpeakers();
    if (!output)
        Log::Warning("No sound device could be opened; the game goes on without sound.");
    PassOnSolo();
}

void SoundSystem::OpenLoopback()
{
    if (!output)
        output = SoundOutput::OpenLoopback(kLoopbackRate);
    if (!output)
        throw std::runtime_error("this OpenAL has no loopback device");
    PassOnSolo();
}

void SoundSystem::HearOnly(std::shared_ptr<AudioClip> clip, Ref<SoundSource> source)
{
    // Told apart now, because a source destroyed later also leaves an empty reference, and that
    // must not widen the solo to any source.
    const bool anySource = !source;
    solo = std::make_unique<Solo>(Solo{std::move(clip), std::move(source), anySource});
    PassOnSolo();
}

void SoundSystem::HearAll()
{
    solo.reset();
    PassOnSolo();
}

void SoundSystem::PassOnSolo()
{
    if (output)
        output->SetSolo(solo ? std::optional(*solo) : std::nullopt);
}

std::vector<float> SoundSystem::ReadLoopback(double seconds)
{
    if (!output)
        throw std::logic_error("the loopback device is not open");
    // 0.01 seconds make 441 frames, so 882 floats.
    return output->Render(static_cast<int>(std::lround(seconds * kLoopbackRate)));
}

void SoundSystem::BeginFrame()
{
    // Clearing out destroyed sources first lets the loop below use each reference unchecked.
    std::erase_if(sources, [](const Ref<SoundSource>& source) { return !source || !source->isBusy(); });
    for (const Ref<SoundSource>& source : sources)
        source->Advance(Time::unscaledDelta(), output.get());
}

void SoundSystem::PrepareDraw()
{
    ++handedOver;
    if (!output)
        return;
    // A source may have been destroyed since `BeginFrame`.
    for (const Ref<SoundSource>& source : sources)
        if (source)
            source->UpdateVoices(*output);
    output->ReleaseUnused();
}

void SoundSystem::Watch(SoundSource& source)
{
    // A second entry would advance the source twice a frame.
    if (std::ranges::none_of(sources, [&](const Ref<SoundSource>& known) { return known.get() == &source; }))
        sources.emplace_back(source);
}
