/*
 * Lets players set music and effect volumes in steps and hear each change. An element's SetValue
 * stores the new number, then calls back into the screen, which informs the master, applies the
 * level and plays a test tone. Saved settings hold percentages: UpdateVolume turns them into
 * steps, and OnDeactivate turns the steps back and saves them.
 */
#include "frontend/overlays/SoundUIScreen.h"

#include "controllers/protocol/MenuMessages.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/SaveHandler.h"

#include <nlohmann/json.hpp>

namespace {

// The elements count steps while the save holds percent, so step 7 is stored as 70.
constexpr int kPercentPerStep = 10;

}

void MusicUIElement::Describe(Fields<MusicUIElement>& fields)
{
    fields.Inherit<NumberUIElement>();
    fields.Add("soundUIScreen", &MusicUIElement::soundUIScreen);
}

void MusicUIElement::SetValue(int newValue)
{
    // The number must be stored first, because the screen reads it back from this element to set
    // the volume.
    NumberUIElement::SetValue(newValue);
    soundUIScreen->SetGlobalMusicVolume();
}

void SFXUIElement::Describe(Fields<SFXUIElement>& fields)
{
    fields.Inherit<NumberUIElement>();
    fields.Add("soundUIScreen", &SFXUIElement::soundUIScreen);
}

void SFXUIElement::SetValue(int newValue)
{
    NumberUIElement::SetValue(newValue);
    soundUIScreen->SetGlobalFXVolume();
}

void SoundUIScreen::Describe(Fields<SoundUIScreen>& fields)
{
    fields.Inherit<SimpleUIScreen>();
    fields.Add("musicUIElement", &SoundUIScreen::musicUIElement);
    fields.Add("sfxUIElement", &SoundUIScreen::sfxUIElement);
    fields.Add("testTone", &SoundUIScreen::testTone);
}

void SoundUIScreen::OnDeactivate()
{
    // Time resumes first, so it does so even when missing services end the method before saving.
    SimpleUIScreen::OnDeactivate();
    if (!SaveHandler::instance || !PlatformManagerServer::instance)
        return;
    SystemSettings& settings = SaveHandler::instance->saveData().systemSettings;
    settings.bgmVolume = musicUIElement->GetValue() * kPercentPerStep;
    settings.sfxVolume = sfxUIElement->GetValue() * kPercentPerStep;
    PlatformManagerServer::AutoSave();
}

void SoundUIScreen::UpdateVolume()
{
    const SystemSettings& settings = SaveHandler::instance->saveData().systemSettings;
    // Integer division drops what is below a full step: a saved 75 shows as 7, and closing the
    // screen then stores 70.
    musicUIElement->UpdateValue(settings.bgmVolume / kPercentPerStep);
    sfxUIElement->UpdateValue(settings.sfxVolume / kPercentPerStep);
    if (const auto audio = MainSystem::audioManager()) {
        audio->SetGlobalMusicVolume(musicUIElement->NormalizedValue());
        audio->SetGlobalFXVolume(sfxUIElement->NormalizedValue());
    }
}

void SoundUIScreen::OnChangeVolume(const MsgChangeVolume& msg)
{
    if (msg.type == VolumeType::Music)
        musicUIElement->ChangeNumber(msg.value);
    else if (msg.type == VolumeType::Sfx)
        sfxUIElement->ChangeNumber(msg.value);
}

void SoundUIScreen::SetGlobalMusicVolume()
{
    // The master is told even when there is no audio manager to apply the level.
    SendState();
    const auto audio = MainSystem::audioManager();
    if (!audio)
        return;
    audio->SetGlobalMusicVolume(musicUIElement->NormalizedValue());
    // On the music's own bus, so that it is heard at the music's new level and not at the effects'.
    if (!musicTone || !musicTone->isPlaying())
        musicTone = audio->PlayOnMusicBus(testTone);
}

void SoundUIScreen::SetGlobalFXVolume()
{
    SendState();
    const auto audio = MainSystem::audioManager();
    if (!audio)
        return;
    // Applied before the tone, so that the tone is heard at the new level.
    audio->SetGlobalFXVolume(sfxUIElement->NormalizedValue());
    // Held at the start of a step, so that a quick run of steps does not pile up.
    if (!audio->IsPlayingSfx(testTone))
        audio->PlaySfx(testTone);
}

void SoundUIScreen::SendState()
{
    SimplePauseScreen::SendStateToMaster();
}

Json SoundUIScreen::GetState()
{
    return {{"music", musicUIElement->GetValue()}, {"sfx", sfxUIElement->GetValue()}};
}
