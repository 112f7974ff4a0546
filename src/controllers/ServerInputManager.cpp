// The hub's tables and queries. Its phase operations are in ServerInputManagerPhases.cpp.
#include "controllers/ServerInputManager.h"

#include "controllers/local/InputManager.h"
#include "controllers/phases/ServerStates.h"
#include "creatures/generation/ZupletSkin.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "platform/save/SaveHandler.h"

#include <algorithm>

namespace {

// The result is a snapshot in the table's order. It shares ownership of the sessions, so a caller
// may change the table while walking through the list.
std::vector<DevicePtr> SessionsOf(const DeviceTable& table)
{
    std::vector<DevicePtr> sessions;
    for (const auto& [key, device] : table)
        sessions.push_back(device);
    return sessions;
}

/// By identity: somebody who lost the seat and joined again has a new session under the old key.
bool Holds(const DeviceTable& table, const std::string& key, const DeviceConnection& device)
{
    const auto found = table.find(key);
    return found != table.end() && found->second.get() == &device;
}

}  // namespace

void ServerInputManager::Describe(Fields<ServerInputManager>& fields)
{
    fields.Add("playerColors", &ServerInputManager::playerColors);
    fields.Add("states", &ServerInputManager::states);
    fields.Add("serverVirusEventsManager", &ServerInputManager::serverVirusEventsManager);
    fields.Add("defaultAvatar", &ServerInputManager::defaultAvatar);
}

void ServerInputManager::OnCreate()
{
    // From here on others can reach the hub, for instance `PlayerProfile` for its default avatar.
    // `states` must already be set, since `keyPadInput` reads it on the next line.
    instance = this;
    Input::SetCursorVisible(!keyPadInput());
}

void ServerInputManager::OnBegin()
{
    states->Init();
}

std::vector<DevicePtr> ServerInputManager::onlineDevices() const
{
    return SessionsOf(connectedDevices);
}

std::vector<DevicePtr> ServerInputManager::players() const
{
    return SessionsOf(deviceConnections);
}

// In seat order, unlike `players()`. Late joiners hold seats too, so with player A, nobody, late
// joiner B and player C in seats 0 to 3 the result is A and C.
std::vector<DevicePtr> ServerInputManager::deviceConnectionsList() const
{
    std::vector<DevicePtr> seated;
    for (const DevicePtr& device : sortedConnections)
        if (device && IsPlayer(*device))
            seated.push_back(device);
    return seated;
}

// Gives the lowest gap: with seats 0 and 2 taken it is 1. A late joiner's seat counts as taken,
// and a full table gives `nullopt`.
std::optional<int> ServerInputManager::firstFreeSlot() const
{
    for (int slot = 0; slot < k_MaxPlayers; ++slot)
        if (!sortedConnections[slot])
            return slot;
    return std::nullopt;
}

bool ServerInputManager::IsPlayer(const DeviceConnection& device) const
{
    return Holds(deviceConnections, device.uid, device);
}

bool ServerInputManager::IsOnline(const DeviceConnection& device) const
{
    // Uses the stored key where there is one, which avoids building a string on every call.
    if (const std::string* key = device.storedConnectionID())
        return Holds(connectedDevices, *key, device);
    return Holds(connectedDevices, device.connectionID(), device);
}

bool ServerInputManager::IsLateJoiner(const DeviceConnection& device) const
{
    const std::string key = device.connectionID();
    return Holds(queuedConnections, key, device) || Holds(profilingConnections, key, device);
}

// Despite its name, `masterDeviceId` holds a `uid`. The master found here may be offline, and the
// result is null when the id belongs to no player.
DevicePtr ServerInputManager::master() const
{
    const auto found = deviceConnections.find(masterDeviceId);
    return found == deviceConnections.end() ? nullptr : found->second;
}

DevicePtr ServerInputManager::GetDeviceConnectionByControlId(int controlId) const
{
    for (const auto& [uid, player] : deviceConnections)
        if (player->HoldsControl(controlId))
            return player;
    return nullptr;
}

// The minimum is tested as well because `all_of` would be true without any players. Late joiners
// are not asked.
bool ServerInputManager::AllReady() const
{
    return isNobodyOffline() && numPresent() >= k_MinPlayersToStart &&
           std::ranges::all_of(players(), &DeviceConnection::ready);
}

// If anybody online is premium, only premium sessions can be master. A present master who still
// qualifies stays; otherwise the first candidate takes over. So a master without premium gives way
// once a premium player is online, and with nobody online the old id is kept.
void ServerInputManager::ReassignMaster()
{
    std::vector<DevicePtr> candidates = onlineDevices();
    const auto isPremium = [this](const DevicePtr& device) { return states->IsPremium(*device); };
    if (std::ranges::any_of(candidates, isPremium))
        std::erase_if(candidates, std::not_fn(isPremium));
    if (!candidates.empty() && std::ranges::find(candidates, master()) == candidates.end())
        masterDeviceId = candidates.front()->uid;
}

void ServerInputManager::AddQueuedConnections()
{
    MakePlayersOf(queuedConnections);
}

void ServerInputManager::AddProfilingConnections()
{
    MakePlayersOf(profilingConnections);
}

// A late joiner enters both tables, by connection ID and by `uid`, replacing an earlier session
// under the same key. The seats need no change, as late joiners already have theirs.
void ServerInputManager::MakePlayersOf(DeviceTable& lateJoiners)
{
    for (const auto& [connectionId, device] : lateJoiners) {
        connectedDevices[connectionId] = device;
        deviceConnections[device->uid] = device;
    }
    lateJoiners.clear();
}

void ServerInputManager::RemoveDisconnections()
{
    // From here only those online remain players; anybody who was offline loses the place.
    deviceConnections.clear();
    for (const auto& [connectionId, device] : connectedDevices)
        deviceConnections[device->uid] = device;

    sortedConnections = {};
    // Late joiners are included so that their seats are not given away. `at` throws if a session's
    // seat is out of range.
    for (const DeviceTable* table : {&connectedDevices, &queuedConnections, &profilingConnections})
        for (const auto& [connectionId, device] : *table)
            sortedConnections.at(device->playerIndex) = device;

    states->ClearInputAllAtOnce();
    // Comes after the tables are rebuilt, when everybody online is also a player, so that
    // `master()` can find whoever is chosen.
    ReassignMaster();
}

// The flag has a different meaning on different screens, so an old yes must not carry over.
// Players who are offline are cleared too.
void ServerInputManager::ClearReadyFlags()
{
    for (const auto& [uid, player] : deviceConnections)
        player->ready = false;
}

void ServerInputManager::CheckHideHostDiscoveryServer()
{
    states->CheckHideHostDiscoveryServer();
}

bool ServerInputManager::networkInput() const
{
    return states->inputType == InputType::Network;
}

bool ServerInputManager::keyPadInput() const
{
    return states->inputType == InputType::KeyPad;
}

bool ServerInputManager::IsButtonDown(InputAction action) const
{
    if (!keyPadInput())
        return InputManager::instance->IsButtonDown(action);
    // With pads, only the master's buttons count, and without a master nothing is down.
    const DevicePtr pad = master();
    return pad && pad->IsButtonDown(action);
}

bool ServerInputManager::IsAxisDown(Axis axis, AxisState state) const
{
    if (!keyPadInput())
        return InputManager::instance->IsAxisDown(axis, state);
    const DevicePtr pad = master();
    return pad && pad->IsAxisDown(axis, state);
}

void ServerInputManager::OnZupletSkinUpdatedEvent(int zupletIdx, const std::shared_ptr<ZupletSkin>& skin)
{
    auto& saved = SaveHandler::instance->saveData().zuplets;
    // Drops an index outside the saved creatures, such as `DeviceConnection::kNoZuplet` (-1),
    // without saving or raising the event.
    if (zupletIdx < 0 || zupletIdx >= std::ssize(saved))
        return;
    // Saved before the event goes out, so that handlers which read the save data find the new
    // skin.
    saved[zupletIdx] = skin->ToZupletDNA();
    onZupletSkinUpdated(zupletIdx, skin);
}
