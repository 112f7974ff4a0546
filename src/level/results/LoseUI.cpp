/*
 * Runs the screens of a lost level. Activating LoseUI writes the level number, enables input and
 * starts a delayed hint, while player events are passed on to the row of badges, if there is one.
 * These events may come before the screen is shown. LoseUIBase fills in the number and does
 * nothing more.
 */
#include "level/results/LoseUI.h"

#include "controllers/local/InputManager.h"
#include "engine/ui/UiText.h"
#include "level/hud/PushNotifications.h"
#include "level/results/PlayerNotificationsUI.h"
#include "progression/GameSession.h"

namespace {

constexpr const char* PUSH_NOTIFICATION = "IDS_INTRO_INFO2";

void ShowLevelNumber(UiText& text)
{
    // levelIdx counts from 0, so the first level is shown as 1.
    text.SetParameter("num_level", GameSession::instance->levelIdx + 1);
}

}  // namespace

void LoseUI::Describe(Fields<LoseUI>& fields)
{
    fields.Add("levelTxt", &LoseUI::levelTxt);
    fields.Add("playerNotificationsUI", &LoseUI::playerNotificationsUI);
    fields.Add("timeBeforeShowHint", &LoseUI::timeBeforeShowHint);
}

// Runs at each activation, so the number is fresh and the wait for the hint starts anew every time
// the screen appears.
void LoseUI::OnActivate()
{
    ShowLevelNumber(*levelTxt);
    StartRoutine(CoWaitAndShowHint());
    InputManager::instance->EnableInput(true);
}

Routine LoseUI::CoWaitAndShowHint()
{
    // The level status may change during the wait, so it has to be read afterwards.
    co_await Seconds(timeBeforeShowHint);
    // Not once the players have moved on: the banner would stay up in the next attempt.
    if (GameSession::instance->levelStatus != LevelResult::Unresolved)
        PushNotifications::instance->ShowPushNotification(PUSH_NOTIFICATION);
}

void LoseUI::OnDeviceConnected(const DevicePtr& player)
{
    if (playerNotificationsUI)
        playerNotificationsUI->OnDeviceConnected(player);
}

void LoseUI::OnDeviceDisconnected(const DevicePtr& player)
{
    if (playerNotificationsUI)
        playerNotificationsUI->OnDeviceDisconnected(player);
}

void LoseUI::OnPlayerProfile(const DevicePtr& player)
{
    if (playerNotificationsUI)
        playerNotificationsUI->OnPlayerProfile(player);
}

void LoseUI::OnPlayerReadyToPlay(const DevicePtr& player)
{
    if (playerNotificationsUI)
        playerNotificationsUI->OnPlayerReadyToPlay(player);
}

// Takes the icons off the badges of online players; the badges themselves stay.
void LoseUI::Pause()
{
    if (playerNotificationsUI)
        playerNotificationsUI->Reset();
}

void LoseUIBase::Describe(Fields<LoseUIBase>& fields)
{
    fields.Add("levelTxt", &LoseUIBase::levelTxt);
}

void LoseUIBase::OnActivate()
{
    ShowLevelNumber(*levelTxt);
}
