/*
 * Gives overlays their shared pausing: Pause and Resume drive the TimeScaler and then raise an
 * event, and the switch to the sound screen ends by telling the master's device.
 */
#include "frontend/overlays/SimplePauseScreen.h"

#include "controllers/ServerInputManager.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/time/TimeScaler.h"
#include "frontend/overlays/SoundUIScreen.h"

#include <nlohmann/json.hpp>

void SimplePauseScreen::Describe(Fields<SimplePauseScreen>& fields)
{
    fields.Add("pauseScreenObject", &SimplePauseScreen::pauseScreenObject);
    fields.Add("soundScreen", &SimplePauseScreen::soundScreen);
    fields.Add("closeSfx", &SimplePauseScreen::closeSfx);
}

void SimplePauseScreen::PlayCloseSfx() const
{
    // Callers must clear showing only after this call; an overlay that was not up closes silently.
    if (const auto audio = MainSystem::audioManager(); audio && showing)
        audio->PlaySfx(closeSfx);
}

void SimplePauseScreen::ShowPrincipalScreen()
{
    SendStateToMaster();
}

void SimplePauseScreen::Pause()
{
    TimeScaler::instance->Pause();
    onPause();
}

void SimplePauseScreen::Resume()
{
    // A screen that is still up when the host exits may outlast the services.
    if (TimeScaler::instance)
        TimeScaler::instance->Resume();
    onResume();
}

Json SimplePauseScreen::GetState()
{
    return nullptr;
}

void SimplePauseScreen::ShowSoundScreen()
{
    // Activating the sound screen stops time, so it follows the closing of the other screen, which
    // may start it.
    pauseScreenObject->SetActive(false);
    soundScreen->object().SetActive(true);
    SendStateToMaster();
}

void SimplePauseScreen::SendStateToMaster()
{
    // Without a master nothing is sent.
    if (const DevicePtr master = ServerInputManager::instance->master())
        master->SendShowPauseScreen();
}
