#include "traps/flow/FanAudio.h"

#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

namespace {

/// The glide only ever nears zero, so it counts as there from here.
constexpr float kSilentPitch = 0.01f;

}  // namespace

void FanAudio::Describe(Fields<FanAudio>& fields)
{
    fields.Add("audioClip", &FanAudio::audioClip);
    fields.Add("maxFrequency", &FanAudio::maxFrequency);
    fields.Add("maxPitch", &FanAudio::maxPitch);
    fields.Add("pitchAdjustmentSpeed", &FanAudio::pitchAdjustmentSpeed);
}

void FanAudio::OnBegin()
{
    if (!audioClip) {
        Log::Error("[FanAudio] AudioClip is null so we are not reproducing anything.");
        return;
    }
    const auto audio = MainSystem::audioManager();
    audioSource = audio ? audio->PlaySfx(audioClip, true) : nullptr;
    if (audioSource)
        audioSource->SetVolume(0);
}

void FanAudio::OnDeactivate()
{
    if (const auto audio = MainSystem::audioManager(); audio && audioSource)
        audio->StopSfx(audioClip, std::exchange(audioSource, nullptr));
}

void FanAudio::AdjustAudio(float tapFrequency)
{
    if (!audioSource)
        return;
    const float target = Clamp(tapFrequency, 0, maxFrequency) * maxPitch / maxFrequency;
    pitch = Lerp(pitch, target, pitchAdjustmentSpeed * Time::unscaledDelta());
    // Through the manager, since the channel may have been stopped and given to another sound.
    if (const auto audio = MainSystem::audioManager()) {
        audio->ModifyPitchSfx(audioClip, pitch, audioSource);
        audio->ModifyVolumeSfx(audioClip, pitch > kSilentPitch ? 1 : 0, audioSource);
    }
}
