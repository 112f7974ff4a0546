/*
 * Turns pause messages into calls on the overlay currently held in SimplePauseScreen::instance.
 * The table wraps the rows in MasterOnly, apart from the toggle. Each handler then looks the
 * overlay up afresh and does nothing when there is none, so no pointer is kept between messages.
 */
#include "controllers/lan/receivers/PauseInputReceiver.h"

#include "controllers/lan/NetworkRecords.h"
#include "controllers/protocol/MenuMessages.h"
#include "frontend/overlays/PauseScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "frontend/overlays/ZupletsPause.h"

namespace {

// Gives an empty result when there is no overlay or when the current one is not a ZupletsPause, so
// callers must test it before use.
Ref<ZupletsPause> LevelOverlay()
{
    return SimplePauseScreen::instance.As<ZupletsPause>();
}

}  // namespace

NetworkMessageImplementor::Handlers PauseInputReceiver::messageHandlers()
{
    return {{"OnTogglePause", {this, &PauseInputReceiver::OnTogglePause}},
            {"OnRestartLevel", MasterOnly({this, &PauseInputReceiver::OnRestartLevel})},
            {"OnExitLevel", MasterOnly({this, &PauseInputReceiver::OnExitLevel})},
            {"OnChangeVolume", MasterOnly({this, &PauseInputReceiver::OnChangeVolume})},
            {"OnShowVolume", MasterOnly({this, &PauseInputReceiver::OnShowVolume})},
            {"OnBack", MasterOnly({this, &PauseInputReceiver::OnBack})}};
}

void PauseInputReceiver::OnTogglePause()
{
    if (const auto overlay = LevelOverlay())
        overlay->TogglePausing();
}

void PauseInputReceiver::OnRestartLevel()
{
    if (const auto overlay = LevelOverlay())
        overlay->pauseScreen->RestartLevel();
}

void PauseInputReceiver::OnExitLevel()
{
    if (const auto overlay = LevelOverlay())
        overlay->pauseScreen->GoToMenu();
}

void PauseInputReceiver::OnChangeVolume(const NetworkMessage& message)
{
    // Uses the base overlay, because the sound screen exists outside levels too. The message is
    // decoded only once an overlay is found.
    if (const auto overlay = SimplePauseScreen::instance)
        overlay->soundScreen->OnChangeVolume(ReadMessage<MsgChangeVolume>(message));
}

void PauseInputReceiver::OnShowVolume()
{
    if (const auto overlay = SimplePauseScreen::instance)
        overlay->ShowSoundScreen();
}

void PauseInputReceiver::OnBack()
{
    // Goes back to the first page of the overlay and leaves the pause itself as it is.
    if (const auto overlay = LevelOverlay())
        overlay->ShowPrincipalScreen();
}
