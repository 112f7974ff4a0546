/*
 * Tracks who is ready on the result screen, and ignores gyro and ready messages.
 */
#include "controllers/lan/receivers/LevelInputReceiver.h"

#include "controllers/ServerInputManager.h"

NetworkMessageImplementor::Handlers LevelInputReceiver::messageHandlers()
{
    return {{"OnGyroChanged", {this, &LevelInputReceiver::Ignore}},
            {"OnNetworkCmdPlayerReady", {this, &LevelInputReceiver::Ignore}}};
}

void LevelInputReceiver::OnActivate()
{
    // Flags left from before would let AllReady succeed too early.
    hub().ClearReadyFlags();
}

bool LevelInputReceiver::Proceed(DeviceConnection& device)
{
    device.ready = true;
    return hub().AllReady();
}
