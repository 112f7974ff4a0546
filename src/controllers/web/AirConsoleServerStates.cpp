#include "controllers/web/AirConsoleServerStates.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/Message.h"
#include "controllers/web/AirConsoleServerState.h"
#include "engine/core/Time.h"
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
        LogDropped(*sender, fault.what());
    }
}

// A phone that sends rubbish on end must not fill the log: a line a second at most, which counts the rest.
void AirConsoleServerStates::LogDropped(const DeviceConnection& sender, std::string_view fault)
{
    constexpr double kSecondsBetweenLines = 1;
    Drops& drops = dropsByPlayer[sender.uid];
    if (Time::unscaledNow() - drops.lastLine < kSecondsBetweenLines) {
        ++drops.unlogged;
        return;
    }
    const std::string more =
        drops.unlogged > 0 ? fmt::format(" (and {} more since the last line)", drops.unlogged) : "";
    Log::Warning("[CONTROLLERS] Dropped a message from player {}{}: {}", sender.playerIndex + 1, more, fault);
    drops = {Time::unscaledNow(), 0};
}
