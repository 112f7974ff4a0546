/*
 * Enters the component types of the pad path into a registry, one Add call for each type. The
 * phase machine and its phase share a header, and the helpers of PadPolling are plain functions,
 * so they have no entry.
 */
#include "controllers/pads/RegisterPads.h"

#include "controllers/pads/KeyPadConnectionHandler.h"
#include "controllers/pads/KeyPadPlayingInputReceiver.h"
#include "controllers/pads/KeyPadScreenReceivers.h"
#include "controllers/pads/KeyPadServerStates.h"
#include "engine/data/Registry.h"

void RegisterPads(Registry& registry)
{
    registry.Add<KeyPadConnectionHandler>();
    registry.Add<KeyPadEndingLevelInputReceiver>();
    registry.Add<KeyPadInputreceiver>();
    registry.Add<KeyPadPlayerDisconnectedInput>();
    registry.Add<KeyPadPlayingInputReceiver>();
    registry.Add<KeyPadServerState>();
    registry.Add<KeyPadServerStates>();
    registry.Add<KeyPadZupletSelection>();
    registry.Add<PausedInputReceiver>();
}
