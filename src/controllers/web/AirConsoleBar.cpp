/*
 * Keeps a card per seat in step with the hub. Device events are passed to the card of the device's
 * seat, and a check in each frame hides the cards of seats that have no connection. Both find
 * their card through CardOf, so a seat without a card is simply skipped.
 */
#include "controllers/web/AirConsoleBar.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiText.h"
#include "frontend/selection/ConnectedPlayerData.h"

void AirConsoleBar::Describe(Fields<AirConsoleBar>& fields)
{
    fields.Add("connectedPlayerDatas", &AirConsoleBar::connectedPlayerDatas);
    fields.Add("codeUI", &AirConsoleBar::codeUI);
    fields.Add("console", &AirConsoleBar::console);
}

void AirConsoleBar::OnCreate()
{
    instance = this;
    object().MakePersistent();
}

void AirConsoleBar::OnBegin()
{
    // The hub is used without a check, so it must exist before this component begins.
    ServerInputManager& hub = *ServerInputManager::instance;
    hub.onDeviceInfo.Subscribe(this, &AirConsoleBar::OnDeviceInfo);
    hub.onDeviceDisconnected.Subscribe(this, &AirConsoleBar::OnDeviceDisconnected);
    hub.onPlayerProfile.Subscribe(this, &AirConsoleBar::OnPlayerProfile);
    // A returning player takes the way of a new profile, so that the card gets both the device and
    // the profile again after the disconnect hid it.
    hub.onDeviceReconnected.Subscribe(this, &AirConsoleBar::OnPlayerProfile);
}

void AirConsoleBar::OnFrame()
{
    // Seats also fall free unannounced: during start-up, and when the menu drops whoever left while it loaded.
    const auto& seats = ServerInputManager::instance->sortedConnections;
    for (int seat = 0; seat < std::ssize(seats); ++seat)
        if (const auto card = CardOf(seat); card && !seats[seat])
            card->object().SetActive(false);
}

void AirConsoleBar::SetCode(std::string code)
{
    joinCode = std::move(code);
    codeUI->SetText(joinCode);
}

void AirConsoleBar::OnDeviceInfo(const DevicePtr& device)
{
    if (const auto card = CardOf(device->playerIndex))
        card->OnDeviceInfo(device);
}

void AirConsoleBar::OnDeviceDisconnected(const DevicePtr& device)
{
    if (const auto card = CardOf(device->playerIndex))
        card->object().SetActive(false);
}

void AirConsoleBar::OnPlayerProfile(const DevicePtr& device)
{
    // A late joiner's profile is the first that the bar hears of it, so the card may not have its colour yet.
    OnDeviceInfo(device);
    if (const auto card = CardOf(device->playerIndex))
        card->SetProfile(device->playerProfile);
}

Ref<ConnectedPlayerData> AirConsoleBar::CardOf(int playerIndex) const
{
    // With four cards, 0 to 3 give a card, while -1 and 4 give an empty reference. The size is
    // signed here, so a negative index compares as it should.
    const bool hasCard = playerIndex >= 0 && playerIndex < std::ssize(connectedPlayerDatas);
    return hasCard ? connectedPlayerDatas[playerIndex] : nullptr;
}
