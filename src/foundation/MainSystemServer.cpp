/*
 * Shows the pause screen, if there is one, when `focus` is false.
 */
#include "foundation/MainSystemServer.h"

#include "frontend/overlays/SimplePauseScreen.h"

void MainSystemServer::CheckFocus()
{
    if (!focus && SimplePauseScreen::instance)
        SimplePauseScreen::instance->Show();
}
