/*
 * Keeps one of three panels up, picked from whether phones are present, whether this is a first
 * play and whether the intro has already begun. Activation, a resume from the overlay, the fade's
 * event and phones coming or going lead to CheckConnections, which also informs the hub. During
 * the intro, other methods carry its progress to the hub and the hub's back to it, until
 * OnFirstZupletsIntroFinished saves that it is over and has a panel chosen again.
 */
#include "frontend/menu/MainMenuServer.h"

#include "controllers/ServerInputManager.h"
#include "foundation/effects/FadeUI.h"
#include "frontend/hub/FirstZupletsIntro.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/menu/MainMenuPanels.h"
#include "frontend/menu/MenuButtons.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/SaveHandler.h"

#include <nlohmann/json.hpp>

void MainMenuServer::Describe(Fields<MainMenuServer>& fields)
{
    fields.Add("zupletsMenu", &MainMenuServer::zupletsMenu);
    fields.Add("mainMenuFadeUI", &MainMenuServer::mainMenuFadeUI);
    fields.Add("firstZupletsIntro", &MainMenuServer::firstZupletsIntro);
    fields.Add("playersConnectedMenu", &MainMenuServer::playersConnectedMenu);
    fields.Add("noPlayersConnected", &MainMenuServer::noPlayersConnected);
    fields.Add("footerInfo", &MainMenuServer::footerInfo);
    fields.Operation("OptionClicked", &MainMenuServer::OptionClicked);
    fields.Operation("OnZupletsVideoStarts", &MainMenuServer::OnZupletsVideoStarts);
}

void MainMenuServer::OnActivate()
{
    mainMenuFadeUI->onFadeIn.Subscribe(this, &MainMenuServer::OnFadeIn);
    HearOverlay();
    CheckConnections();
}

/// The overlay may wake later than this screen.
void MainMenuServer::HearOverlay()
{
    if (const auto overlay = SimplePauseScreen::instance) {
        // Both OnActivate and OnBegin come here, so the old subscription goes first; otherwise one
        // resume would run CheckConnections twice.
        overlay->onResume.UnsubscribeAll(this);
        overlay->onResume.Subscribe(this, &MainMenuServer::CheckConnections);
    }
}

void MainMenuServer::OnDeactivate()
{
    mainMenuFadeUI->onFadeIn.UnsubscribeAll(this);
    if (const auto overlay = SimplePauseScreen::instance)
        overlay->onResume.UnsubscribeAll(this);
}

bool MainMenuServer::isIntroShown() const
{
    return firstZupletsIntro->object().activeSelf();
}

void MainMenuServer::CheckConnections()
{
    // Late joiners count, since they become players as the scene starts.
    const bool hasPhones = ServerInputManager::instance->numPresent() > 0;
    // Hiding the intro would end it half-way, so once begun it stays up for whoever comes back.
    const bool showIntro =
        SaveHandler::instance->saveData().userStats.firstTimePlaying && (hasPhones || isIntroShown());
    // Exactly one of the three goes up. On a first play with no phone that is noPlayersConnected;
    // a phone arrives and the intro replaces it; the phone leaves and the intro stays.
    playersConnectedMenu->object().SetActive(hasPhones && !showIntro);
    firstZupletsIntro->object().SetActive(showIntro);
    noPlayersConnected->SetActive(!hasPhones && !showIntro);
    zupletsMenu->hubZuplets->OnEnoughtPlayerConnected(hasPhones);
}

void MainMenuServer::OnDeviceInfo(const DevicePtr&)
{
    // Changes during the intro wait for OnFirstZupletsIntroFinished, which has the panel chosen
    // afresh.
    if (!isIntroShown())
        CheckConnections();
}

void MainMenuServer::OnDeviceDisconnected(const DevicePtr&)
{
    if (!isIntroShown())
        CheckConnections();
}

void MainMenuServer::OnOptionSelected(const MsgOptionSelected& msg)
{
    if (!isIntroShown())
        playersConnectedMenu->OnOptionSelected(msg);
}

void MainMenuServer::OptionClicked()
{
    // MenuButtons stores the index before it raises its click event, so a handler of that event
    // reads the option just clicked.
    zupletsMenu->ModeSelected(playersConnectedMenu->menuButtons->index);
}

Json MainMenuServer::GetState()
{
    MenuButtons& buttons = *playersConnectedMenu->menuButtons;
    return {{"menuButtons", buttons.object().activeSelf() ? buttons.GetState() : Json()}};
}

void MainMenuServer::OnFirstZupletsIntroStart()
{
    footerInfo->SetActive(false);
}

void MainMenuServer::OnFirstZupletsIntroStateChanged(int state)
{
    zupletsMenu->hubZuplets->OnFirstZupletsIntroStateChanged(state);
}

void MainMenuServer::OnFirstZupletsIntroShakeDone()
{
    zupletsMenu->hubZuplets->OnFirstZupletsIntroShakeDone();
}

void MainMenuServer::OnFirstZupletsAppearStart()
{
    firstZupletsIntro->OnFirstZupletsAppearStart();
}

void MainMenuServer::OnHubZupletsFirstAppearFinished()
{
    firstZupletsIntro->OnHubZupletsFirstAppearFinished();
}

void MainMenuServer::OnFirstZupletsIntroFinished()
{
    // Cleared before AutoSave, so that the save holds it, and before CheckConnections, which would
    // otherwise find a first play with the intro still up and keep it there.
    SaveHandler::instance->saveData().userStats.firstTimePlaying = false;
    zupletsMenu->SendFirstZupletsIntroState(static_cast<int>(FirstZupletsIntroStep::Finished));
    PlatformManagerServer::AutoSave();
    footerInfo->SetActive(true);
    zupletsMenu->hubZuplets->OnFirstZupletsIntroFinished();
    CheckConnections();
    // Comes after CheckConnections, so that the state is gathered with the new panel in place.
    zupletsMenu->SendState();
    // The others were told that the master has the egg.
    if (const DevicePtr master = ServerInputManager::instance->master())
        for (const DevicePtr& device : ServerInputManager::instance->onlineDevices())
            if (device != master)
                device->SendWaitForMaster(*master);
}

void MainMenuServer::OnZupletsVideoStarts()
{
    // CanShowSettings in ZupletsMenu refuses the settings while this alpha is below 1.
    mainMenuFadeUI->SetAlpha(0);
}
