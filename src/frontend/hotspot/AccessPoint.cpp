/*
 * Looks up the host's access point through the controller hub and the platform layer, so that
 * screens can ask whether it is on and print its details.
 */
#include "frontend/hotspot/AccessPoint.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkServerStates.h"
#include "engine/ui/UiText.h"
#include "platform/PlatformManagerServer.h"

Ref<NetworkServerStates> LocalNetworkStates()
{
    const Ref<ServerInputManager> hub = ServerInputManager::instance;
    return hub ? hub->states.As<NetworkServerStates>() : nullptr;
}

bool IsAccessPointOn()
{
    const Ref<NetworkServerStates> states = LocalNetworkStates();
    return states && states->IsAPEnabled();
}

void ShowAccessPoint(UiText& networkName, UiText& passPhrase)
{
    // Read afresh on each call, without checking that the network is on.
    const APDetails details = PlatformManagerServer::instance->DesktopFeatures()->AccessPoint()->Details();
    networkName.SetText(details.SSID);
    passPhrase.SetText(details.password);
}
