/*
 * Ties the players' input to the hub's creatures, the studios, the portraits and the seat cards.
 * Browsing asks the hub for another creature, a skin change redresses the hub's own creature, and
 * a confirmation draws a portrait from that creature and lets the studio's model say thanks.
 * Starting over and a departure both withdraw the confirmations of all seats.
 */
#include "frontend/selection/ConnectedPlayersScenario.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/ZupletsFactory.h"
#include "engine/ui/UiImage.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/selection/CustomizationScreens.h"
#include "frontend/selection/HubControllerServer.h"
#include "frontend/selection/ZupletRenders.h"
#include "progression/GameSession.h"

void ConnectedPlayersScenario::Describe(Fields<ConnectedPlayersScenario>& fields)
{
    fields.Add("zupletsMenu", &ConnectedPlayersScenario::zupletsMenu);
    fields.Add("hubControllerServer", &ConnectedPlayersScenario::hubControllerServer);
    fields.Add("customizationScreens", &ConnectedPlayersScenario::customizationScreens);
    fields.Add("portraitFactory", &ConnectedPlayersScenario::portraitFactory);
    fields.Add("portraits", &ConnectedPlayersScenario::portraits);
    fields.Add("portraitsBkg", &ConnectedPlayersScenario::portraitsBkg);
    fields.Add("aloneText", &ConnectedPlayersScenario::aloneText);
    fields.Add("canGoBack", &ConnectedPlayersScenario::canGoBack);
}

void ConnectedPlayersScenario::OnCreate()
{
    ServerInputManager& input = *ServerInputManager::instance;
    input.onZupletSelectedNext.Subscribe(this, &ConnectedPlayersScenario::OnZupletSelectedNext);
    input.onZupletSkinUpdated.Subscribe(this, &ConnectedPlayersScenario::OnZupletSkinUpdated);
    input.onPlayerSelectedZuplet.Subscribe(this, &ConnectedPlayersScenario::OnPlayerSelectedZuplet);
}

HubZupletsMenuServer& ConnectedPlayersScenario::hub() const
{
    return *zupletsMenu->hubZuplets;
}

// The index is a position among the hub's generated creatures, and the component inside that
// creature must exist, since the result is dereferenced at once.
ProceduralBase& ConnectedPlayersScenario::HubCreature(int index) const
{
    return *hub()._generatedZuplets.at(index)->GetComponentInChildren<ProceduralBase>(Search::All);
}

void ConnectedPlayersScenario::StartOver()
{
    customizationScreens->zupletRenders->Clear();
    WithdrawConfirmations();
    RefreshAloneText();
}

// Empties the session's selection and puts the background back in place of each portrait, so the
// session and the screen agree that nobody has confirmed.
void ConnectedPlayersScenario::WithdrawConfirmations()
{
    GameSession::instance->ClearSelectedZuplets();
    for (const auto& portrait : portraits)
        portrait->SetActive(false);
    for (const auto& background : portraitsBkg)
        background->SetEnabled(true);
}

void ConnectedPlayersScenario::RefreshAloneText()
{
    const auto connected = std::ssize(ServerInputManager::instance->connectedDevices);
    // The text shows while too few devices are connected: if the minimum were 2, one device would
    // show it and a second would hide it.
    aloneText->SetActive(connected < ServerInputManager::k_MinPlayersToStart);
}

void ConnectedPlayersScenario::OnDeviceInfo(const DevicePtr& device)
{
    hubControllerServer->OnDeviceInfo(device);
    RefreshAloneText();
}

void ConnectedPlayersScenario::OnPlayerProfile(const DevicePtr& device)
{
    hubControllerServer->OnPlayerProfile(device);
    RefreshAloneText();
}

void ConnectedPlayersScenario::OnDeviceDisconnected(const DevicePtr& device)
{
    // The seat's card is reset even while this screen is switched off; the creature, the studio
    // and the confirmations are touched only when it is on.
    hubControllerServer->OnDeviceDisconnected(device);
    if (!object().activeSelf())
        return;
    hub().UnselectZuplet(device->selectedZuplet);
    // Only the leaver's studio is emptied. The others go on showing the creatures being browsed,
    // although their players have to confirm again.
    customizationScreens->zupletRenders->Of(*device).Clear();
    WithdrawConfirmations();
    RefreshAloneText();
}

void ConnectedPlayersScenario::OnZupletSelectedNext(const DevicePtr& deviceConnection, bool bRight)
{
    if (deviceConnection->ready)
        return;
    // The hub frees the creature that the player holds at the moment when it hands over the next.
    hub().SendZupletInfo(deviceConnection, deviceConnection->selectedZuplet, bRight);
}

void ConnectedPlayersScenario::OnZupletSkinUpdated(int zupletIdx, const std::shared_ptr<ZupletSkin>& zupletSkin)
{
    ProceduralBase& creature = HubCreature(zupletIdx);
    // The old props come off first, so that a place which the new skin leaves bare does not keep
    // what was worn there before.
    ZupletsFactory::RemoveAllPropsOfZuplet(creature);
    ZupletsFactory::AddPropsToZuplet(creature, *zupletSkin);
}

void ConnectedPlayersScenario::OnPlayerSelectedZuplet(const DevicePtr& device)
{
    // The portrait is drawn from the hub's creature, not from the studio's model, so a skin change
    // must have reached the hub before the player confirms.
    UpdatePortrait(device->playerIndex, *HubCreature(device->selectedZuplet).skin());
    customizationScreens->zupletRenders->Of(*device).SayThanks();
    hubControllerServer->PlayerSelectedZuplet(device);
}

// The two lists run in parallel: seat 2 switches portraits[2] on and portraitsBkg[2] off. A seat
// beyond the end of either list makes at() throw.
void ConnectedPlayersScenario::UpdatePortrait(int portaitIdx, const ZupletSkin& zupletSkin)
{
    SceneObject& portrait = *portraits.at(portaitIdx);
    portraitFactory->UpdatePortrait(*portrait.GetComponentInChildren<Portrait>(Search::All), zupletSkin);
    portrait.SetActive(true);
    portraitsBkg.at(portaitIdx)->SetEnabled(false);
}

void ConnectedPlayersScenario::OnBack(const DevicePtr& device)
{
    // Only the master device can leave the screen, and only where canGoBack allows it; other
    // presses are ignored.
    if (canGoBack && ServerInputManager::instance->IsMaster(*device))
        zupletsMenu->BackToWorldSelection();
}
