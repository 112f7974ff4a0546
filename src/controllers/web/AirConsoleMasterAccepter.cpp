/*
 * Gives the role to the sender only while nobody holds it; later senders are told whom to wait
 * for.
 */
#include "controllers/web/AirConsoleMasterAccepter.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerState.h"

void AirConsoleMasterAccepter::OnMasterAccepted(const DevicePtr& sender)
{
    if (const DevicePtr master = hub().master()) {
        sender->SendWaitForMaster(*master);
        return;
    }
    hub().masterDeviceId = sender->uid;
    serverState->SendState();
}
