#include "controllers/web/AirConsoleServerStates.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/Message.h"
#include "controllers/web/AirConsoleServerState.h"
#include "phonelink/Client.h"

bool AirConsoleServerStates::IsPremium(const DeviceConnection& device) const
{
    return Engine::Get<phonelink::Client>().IsPremium(device.id);
}

void AirConsoleServerStates::OnMessage(int fromDeviceID, const Json& data)
{
    const DeviceTable& online = serverInputManager->connectedDevices;
    const auto found = online.find(Engine::Get<phonelink::Client>().GetUID(fromDeviceID));
    // A second tab has the player's user id too, but was refused.
    if (found == online.end() || found->second->id != fromDeviceID)
        return;

    const DevicePtr sender = found->second;
    try {
        currentState.As<AirConsoleServerState>()->OnMessage(sender, data);
    } catch (const MalformedMessage& fault) {
        Log::Warning("[CONTROLLERS] Dropped a message from player {}: {}", sender->playerIndex + 1, fault.what());
    }
}
