/*
 * Ties the game to the page it runs in, through the link's events. An advert brings up the scene's
 * overlay and silences the sound, and both are undone when the advert ends or the link reports
 * ready. Being ready also sets the language. A changed profile is written into the player's
 * session, which then fetches the picture anew.
 */
#include "controllers/web/AirConsoleRizadirUvovi.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "controllers/web/AirConsoleBar.h"
#include "controllers/web/AirConsoleDeviceConnection.h"
#include "engine/render/Screen.h"
#include "engine/ui/Localization.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "phonelink/Client.h"

#include <algorithm>

namespace {

constexpr int kMaxScreenHeight = 720;

// Only the first two characters count, so "pt-BR" is looked up as "pt". A tag that is not among
// the languages gives the fallback, as does an unlisted shorter one, since substr takes what there
// is.
std::string GameLanguageFor(std::string_view tag)
{
    const auto known = std::ranges::find(Localization::kLanguages, tag.substr(0, 2));
    return std::string(known == Localization::kLanguages.end() ? Localization::kFallbackLanguage : *known);
}

}  // namespace

void AirConsoleRizadirUvovi::Describe(Fields<AirConsoleRizadirUvovi>& fields)
{
    fields.Add("airConsoleBar", &AirConsoleRizadirUvovi::airConsoleBar);
}

void AirConsoleRizadirUvovi::OnCreate()
{
    auto& link = Engine::Get<phonelink::Client>();
    link.onReady.Subscribe(this, &AirConsoleRizadirUvovi::OnReady);
    link.onGameEnd.Subscribe(this, &AirConsoleRizadirUvovi::OnGameEnd);
    link.onAdShow.Subscribe(this, &AirConsoleRizadirUvovi::OnAdShow);
    link.onAdComplete.Subscribe(this, &AirConsoleRizadirUvovi::OnAdComplete);
    link.onDeviceProfileChange.Subscribe(this, &AirConsoleRizadirUvovi::OnDeviceProfileChange);
}

void AirConsoleRizadirUvovi::OnBegin()
{
    // The height is capped and the width follows at 16 to 9: 1080 lines become 1280 by 720, and
    // 600 lines give 1066 by 600. Multiplying first matters, as 16 / 9 alone is 1 in whole
    // numbers.
    const int height = std::min(Screen::height(), kMaxScreenHeight);
    Screen::SetResolution(height * 16 / 9, height);
}

void AirConsoleRizadirUvovi::Mute(bool mute)
{
    const auto audio = MainSystem::audioManager();
    // A second Mute(true) must not get past here, or it would save the silenced volumes as the
    // ones to restore.
    if (!audio || mute == isMuted)
        return;
    isMuted = mute;
    if (mute) {
        actualMusicVolume = audio->GetGlobalMusicVolume();
        actualFXVolume = audio->GetGlobalFXVolume();
    }
    audio->SetGlobalMusicVolume(mute ? 0 : actualMusicVolume);
    audio->SetGlobalFXVolume(mute ? 0 : actualFXVolume);
}

void AirConsoleRizadirUvovi::OnReady()
{
    if (const auto overlay = SimplePauseScreen::instance; overlay && overlay->showing) {
        // Cleared before Hide, so that Hide already finds the video over.
        overlay->isPlayingVideo = false;
        overlay->Hide();
    }
    Mute(false);
    Localization::SetLanguage(GameLanguageFor(Engine::Get<phonelink::Client>().GetLanguage()));
}

void AirConsoleRizadirUvovi::OnAdShow()
{
    // Only an overlay that is not yet up is marked and shown, with the mark set first so that Show
    // can see it. The sound goes off even in a scene without an overlay.
    if (const auto overlay = SimplePauseScreen::instance; overlay && !overlay->showing) {
        overlay->isPlayingVideo = true;
        overlay->Show();
    }
    Mute(true);
}

void AirConsoleRizadirUvovi::OnAdComplete()
{
    const auto overlay = SimplePauseScreen::instance;
    if (overlay)
        overlay->isPlayingVideo = false;
    // The phones were told to wait for the advert, and either way this gives them their screens back.
    if (overlay && overlay->showing)
        overlay->Hide();
    else
        ServerInputManager::instance->states->currentState->SendState();
    Mute(false);
}

void AirConsoleRizadirUvovi::OnDeviceProfileChange(int device_id)
{
    const auto& link = Engine::Get<phonelink::Client>();
    // Devices that are not in this table, such as a queued late joiner, are passed over.
    const DeviceTable& players = ServerInputManager::instance->deviceConnections;
    const auto found = players.find(link.GetUID(device_id));
    if (found == players.end())
        return;
    // The table holds sessions by their base type, and the cast is null for one that is not a
    // browser phone's.
    if (const auto player = std::dynamic_pointer_cast<AirConsoleDeviceConnection>(found->second)) {
        // Nothing is announced here. The new name goes out with the profile event that follows
        // when the picture has arrived.
        player->playerProfile.playerName = link.GetNickname(device_id);
        player->GetTexture(device_id);
    }
}
