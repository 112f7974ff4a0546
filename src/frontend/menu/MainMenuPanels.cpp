/*
 * Passes valid choices on to the buttons of one main menu panel, and shows the join hints of the
 * other to match the kinds of input that are enabled.
 */
#include "frontend/menu/MainMenuPanels.h"

#include "controllers/ServerInputManager.h"
#include "frontend/menu/MainMenuServer.h"
#include "frontend/menu/MenuButtons.h"

void PlayersConnectedMenu::Describe(Fields<PlayersConnectedMenu>& fields)
{
    fields.Add("mainMenuServer", &PlayersConnectedMenu::mainMenuServer);
    fields.Add("menuButtons", &PlayersConnectedMenu::menuButtons);
}

void PlayersConnectedMenu::OnOptionSelected(const MsgOptionSelected& msg)
{
    // Options other than 0 and 1 stop here, before MenuButtons can store them as its index.
    if (IsMainMenuOption(msg.option))
        menuButtons->OnOptionSelected(msg);
}

void NoPlayersConnectedMenu::Describe(Fields<NoPlayersConnectedMenu>& fields)
{
    fields.Add("keyPadText", &NoPlayersConnectedMenu::keyPadText);
    fields.Add("networkText", &NoPlayersConnectedMenu::networkText);
}

void NoPlayersConnectedMenu::OnBegin()
{
    keyPadText->SetActive(ServerInputManager::instance->keyPadInput());
    networkText->SetActive(ServerInputManager::instance->networkInput());
}
