/*
 * Passes the phase's state on to the connection waiter and the pause toggle to the pause screen,
 * if there is one. The base message handler only logs.
 */
#include "controllers/web/AirConsoleServerState.h"

#include "controllers/phases/ConnectionsWaiter.h"
#include "frontend/overlays/SimplePauseScreen.h"

#include <nlohmann/json.hpp>

void AirConsoleServerState::SendState()
{
    connectionWaiter->SendState();
}

void AirConsoleServerState::OnMessage(const DevicePtr&, const Json& data)
{
    constexpr bool kAsciiOnly = true;  // nothing that a terminal would act on
    // Cut to 200 characters, so one long message cannot flood the log.
    Log::Info("Unimplemented OnMessageHandler: fromDeviceID:{:.200}", data.dump(-1, ' ', kAsciiOnly));
}

void AirConsoleServerState::TogglePause()
{
    if (SimplePauseScreen::instance)
        SimplePauseScreen::instance->TogglePausing();
}
