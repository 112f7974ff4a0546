/*
 * Enters the classes of the controller code in the registry it is given. It first passes the
 * registry to the functions of the `lan`, `local` and `pads` folders, then adds the shared input
 * classes, the connection waiters and the web classes itself. A new class in one of those last
 * groups needs both its include and its line here.
 */
#include "controllers/RegisterControllers.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/lan/RegisterLan.h"
#include "controllers/local/RegisterLocalInput.h"
#include "controllers/pads/RegisterPads.h"
#include "controllers/phases/EndingConnectionWaiter.h"
#include "controllers/phases/IntroConnectionsWaiter.h"
#include "controllers/phases/LoadingConnectionWaiter.h"
#include "controllers/phases/MainMenuConnectionWaiter.h"
#include "controllers/phases/PausedConnectionWaiter.h"
#include "controllers/phases/PlayingConnectionsWaiter.h"
#include "controllers/phases/ReceivingRewardConnectionsWaiter.h"
#include "controllers/phases/SelectingZupletConnectionWaiter.h"
#include "controllers/web/AirConsoleBar.h"
#include "controllers/web/AirConsoleConnectionHandler.h"
#include "controllers/web/AirConsoleEndingLevel.h"
#include "controllers/web/AirConsoleLoading.h"
#include "controllers/web/AirConsoleMasterAccepter.h"
#include "controllers/web/AirConsolePaused.h"
#include "controllers/web/AirConsolePlayerDisconnectedInput.h"
#include "controllers/web/AirConsolePlaying.h"
#include "controllers/web/AirConsoleRizadirUvovi.h"
#include "controllers/web/AirConsoleSelectingZuplets.h"
#include "controllers/web/AirConsoleServerState.h"
#include "controllers/web/AirConsoleServerStates.h"
#include "controllers/web/AirConsoleZupletsMenuing.h"
#include "engine/data/Registry.h"

void RegisterControllers(Registry& registry)
{
    // A class that belongs to one of these three folders is added in that folder's own function,
    // not in the list below.
    RegisterLan(registry);
    RegisterLocalInput(registry);
    RegisterPads(registry);
    registry.Add<InputAllAtOnceReceiver>();
    registry.Add<ServerInputManager>();
    // The eight waiters of `controllers/phases`, one line for each header included from there.
    registry.Add<EndingConnectionWaiter>();
    registry.Add<IntroConnectionsWaiter>();
    registry.Add<LoadingConnectionWaiter>();
    registry.Add<MainMenuConnectionWaiter>();
    registry.Add<PausedConnectionWaiter>();
    registry.Add<PlayingConnectionsWaiter>();
    registry.Add<ReceivingRewardConnectionsWaiter>();
    registry.Add<SelectingZupletConnectionWaiter>();
    // Nineteen web classes come from thirteen headers, because six of them are input receivers or
    // selections that share a header with their screen. Looking for an include of the same name is
    // therefore no test of whether a class is registered.
    registry.Add<AirConsoleBar>();
    registry.Add<AirConsoleConnectionHandler>();
    registry.Add<AirConsoleEndingLevelInputReceiver>();
    registry.Add<AirConsoleEndingLevel>();
    registry.Add<AirConsoleLoadingInputReceiver>();
    registry.Add<AirConsoleLoading>();
    registry.Add<AirConsoleMasterAccepter>();
    registry.Add<AirConsolePausedInputReceiver>();
    registry.Add<AirConsolePaused>();
    registry.Add<AirConsolePlayerDisconnectedInput>();
    registry.Add<AirConsolePlayingInputReceiver>();
    registry.Add<AirConsolePlaying>();
    registry.Add<AirConsoleRizadirUvovi>();
    registry.Add<AirConsoleZupletSelection>();
    registry.Add<AirConsoleSelectingZuplets>();
    // This and the next are two different classes whose names differ by one letter, and both are
    // needed.
    registry.Add<AirConsoleServerState>();
    registry.Add<AirConsoleServerStates>();
    registry.Add<AirConsoleMainMenuInputReceiver>();
    registry.Add<AirConsoleZupletsMenuing>();
}
