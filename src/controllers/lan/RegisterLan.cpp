/*
 * Adds the classes for play over the local network to the registry it is given: the connection
 * handler, the discovery client, the server state and its phase machine, the payload settings, the
 * component that shows the QR code, and the input receivers. It keeps no state of its own.
 */
#include "controllers/lan/RegisterLan.h"

#include "controllers/lan/NetworkConnectionHandler.h"
#include "controllers/lan/NetworkDiscoveryClient.h"
#include "controllers/lan/NetworkServerState.h"
#include "controllers/lan/NetworkServerStates.h"
#include "controllers/lan/ServerQRHostPortGenerator.h"
#include "controllers/lan/payload/QRSettings.h"
#include "controllers/lan/receivers/LevelInputReceiver.h"
#include "controllers/lan/receivers/MainMenuInputReceiver.h"
#include "controllers/lan/receivers/PassiveReceivers.h"
#include "controllers/lan/receivers/PauseInputReceiver.h"
#include "controllers/lan/receivers/PlayingInputReceiver.h"
#include "controllers/lan/receivers/PlayingVirusEvents.h"
#include "engine/data/Registry.h"

// Each class is named by its type alone, and nothing here finds classes by itself. A new one needs
// both its header above and its own line below.
void RegisterLan(Registry& registry)
{
    registry.Add<NetworkConnectionHandler>();
    registry.Add<NetworkDiscoveryClient>();
    registry.Add<NetworkServerState>();
    registry.Add<NetworkServerStates>();
    registry.Add<QRSettings>();
    registry.Add<ServerQRHostPortGenerator>();
    registry.Add<LevelInputReceiver>();
    registry.Add<LoadingInputReceiver>();
    registry.Add<MainMenuInputReceiver>();
    registry.Add<MainMenuMasterAccepter>();
    registry.Add<PauseInputReceiver>();
    registry.Add<PlayerDisconnectedInput>();
    registry.Add<PlayingInputReceiver>();
    registry.Add<PlayingVirusEvents>();
    registry.Add<SelectingZupletMasterAccepter>();
    registry.Add<ZupletSelection>();
}
