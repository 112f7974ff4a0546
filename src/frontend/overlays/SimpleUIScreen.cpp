/*
 * Stops game time through the overlay while the screen is active and sends Back presses to the
 * overlay's main screen.
 */
#include "frontend/overlays/SimpleUIScreen.h"

#include "controllers/ServerInputManager.h"
#include "foundation/time/TimeScaler.h"
#include "frontend/overlays/SimplePauseScreen.h"

void SimpleUIScreen::Describe(Fields<SimpleUIScreen>& fields)
{
    fields.Add("simplePauseScreen", &SimpleUIScreen::simplePauseScreen);
}

void SimpleUIScreen::OnActivate()
{
    simplePauseScreen->Pause();
}

void SimpleUIScreen::OnDeactivate()
{
    // Going straight to the scaler means that closing this screen raises no onResume.
    if (TimeScaler::instance)
        TimeScaler::instance->Resume();
}

void SimpleUIScreen::OnFrame()
{
    if (ServerInputManager::instance->IsButtonDown(InputAction::Back))
        simplePauseScreen->ShowPrincipalScreen();
}
