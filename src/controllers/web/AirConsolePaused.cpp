/*
 * Lets any sender toggle the pause, and passes other requests on only if the master sent them. The
 * receiver then looks at which kind of overlay is up. Restart and exit need a level's pause and
 * the credits need the settings, while volume and back work on either.
 */
#include "controllers/web/AirConsolePaused.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "controllers/protocol/JsonForm.h"
#include "frontend/overlays/PauseScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "frontend/overlays/ZupletsPause.h"
#include "frontend/overlays/ZupletsSettings.h"

void AirConsolePausedInputReceiver::OnRequest(MsgTypes id, const Json& data)
{
    const Ref<SimplePauseScreen> overlay = SimplePauseScreen::instance;
    if (!overlay)
        return;
    // Each cast is empty when the overlay is of another kind, and a request is tested together
    // with the cast it needs. RestartLevel over the settings thus matches no branch and does
    // nothing.
    const auto levelPause = overlay.As<ZupletsPause>();
    const auto settings = overlay.As<ZupletsSettings>();

    if (id == MsgTypes::RestartLevel && levelPause)
        levelPause->pauseScreen->RestartLevel();
    else if (id == MsgTypes::ExitLevel && levelPause)
        levelPause->pauseScreen->GoToMenu();
    else if (id == MsgTypes::ChangeVolume)
        overlay->soundScreen->OnChangeVolume(ReadJson<MsgChangeVolume>(data));
    else if (id == MsgTypes::ShowVolume)
        overlay->ShowSoundScreen();
    else if (id == MsgTypes::Back)
        overlay->ShowPrincipalScreen();
    else if (id == MsgTypes::ShowCredits && settings)
        settings->CreditsSelected();
}

void AirConsolePaused::Describe(Fields<AirConsolePaused>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("pausedInputReceiver", &AirConsolePaused::pausedInputReceiver);
}

void AirConsolePaused::OnMessage(const DevicePtr& sender, const Json& data)
{
    const MsgTypes id = ReadMessageId(data);
    if (id == MsgTypes::TogglePause)
        TogglePause();
    else if (serverStates->serverInputManager->IsMaster(*sender))
        pausedInputReceiver->OnRequest(id, data);
}
