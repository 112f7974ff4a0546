/*
 * Declares the layers of the seat cards: the server component finds a card by seat, the card
 * switches its waiting sign, connection part and cursor, and the connection part forwards to the
 * player data.
 */
#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

class ConnectedPlayerData;
class Editing;

/// The part of a card that shows who sits there.
class ConnectionInfo final : public Component {
public:
    static void Describe(Fields<ConnectionInfo>& fields);

    void OnDeviceInfo(const DevicePtr& device);
    void SetProfile(const PlayerProfile& profile);
    void PlayerSelectedZuplet() {}
    void Wait() {}

private:
    Ref<SceneObject> connectingPlayerInfo;
    Ref<ConnectedPlayerData> connectedPlayerData;
};

/// One seat's card on the creature selection.
class ConnectedPlayerInfo final : public Component {
public:
    static void Describe(Fields<ConnectedPlayerInfo>& fields);

    void OnDeviceInfo(const DevicePtr& device);
    void DeviceDisconnected();
    void SetProfile(const PlayerProfile& profile) { connectionInfo->SetProfile(profile); }
    // The cursor returns when a profile arrives for a player who is not ready, or when somebody
    // else leaves.
    void PlayerSelectedZuplet() { ShowCursor(false); }
    void Wait() {}
    // Switches the whole Editing object on or off; its row and browsed positions are kept while it
    // is hidden.
    void ShowCursor(bool show);

private:
    Ref<SceneObject> waitingInfo;
    Ref<ConnectionInfo> connectionInfo;
    Ref<Editing> editing;
};

/// Keeps the four cards in step with the seats.
class HubControllerServer final : public Component {
public:
    static void Describe(Fields<HubControllerServer>& fields);

    void OnActivate() override;

    void OnDeviceInfo(const DevicePtr& device) { CardOf(*device).OnDeviceInfo(device); }
    void OnPlayerProfile(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);
    void PlayerSelectedZuplet(const DevicePtr& device) { CardOf(*device).PlayerSelectedZuplet(); }
    void OnPlayerBack(const DevicePtr&) {}

private:
    ConnectedPlayerInfo& CardOf(const DeviceConnection& device) const
    {
        // A playerIndex without a card makes at() throw, so the list needs an entry for each seat
        // in use.
        return *connectedPlayersInfo.at(device.playerIndex);
    }

    // By seat: entry 0 belongs to playerIndex 0.
    std::vector<Ref<ConnectedPlayerInfo>> connectedPlayersInfo;
};
