#pragma once

#include "controllers/InputEvents.h"
#include "controllers/PlayerColors.h"
#include "controllers/local/InputAction.h"
#include "engine/scene/Component.h"

#include <tsl/ordered_map.h>

class LevelControls;
class ServerStates;
class ServerVirusEventsManager;
class StateHandler;

/// Sessions in the order in which they were entered.
using DeviceTable = tsl::ordered_map<std::string, DevicePtr>;

/// The input hub: who is playing and in which seat, who is the master, and what everybody is doing with their
/// controllers. The game also tells it when to move on to another phase, and it tells the controllers.
class ServerInputManager final : public Component, public InputEvents {
public:
    static constexpr int k_MaxPlayers = 4;
    static constexpr int k_MinPlayersToStart = 2;
    /// For `SendFirstZupletsIntroStateToMaster`: whatever was sent last.
    static constexpr int kSameIntroState = -1;

    static inline Ref<ServerInputManager> instance;

    static void Describe(Fields<ServerInputManager>& fields);

    void OnCreate() override;
    void OnBegin() override;

    // The players. The lists are copies, so the tables may change while one is walked.

    std::vector<DevicePtr> onlineDevices() const;
    /// Offline ones included.
    std::vector<DevicePtr> players() const;
    /// The same by seat.
    std::vector<DevicePtr> deviceConnectionsList() const;
    int numActivePlayers() const { return static_cast<int>(deviceConnections.size()); }
    /// Those who are online and the late joiners in the queue.
    int numPresent() const { return static_cast<int>(connectedDevices.size() + queuedConnections.size()); }
    bool isNobodyOffline() const { return connectedDevices.size() == deviceConnections.size(); }
    /// None when all four are taken.
    std::optional<int> firstFreeSlot() const;
    bool IsPlayer(const DeviceConnection& device) const;
    bool IsOnline(const DeviceConnection& device) const;
    bool IsLateJoiner(const DeviceConnection& device) const;
    /// Null when the last master is no longer a player.
    DevicePtr master() const;
    bool IsMaster(const DeviceConnection& device) const { return device.uid == masterDeviceId; }
    /// Null when nobody holds that control.
    DevicePtr GetDeviceConnectionByControlId(int controlId) const;
    /// There are enough players, and every one of them is online and ready.
    bool AllReady() const;

    void ReassignMaster();
    /// Makes players of the queued late joiners.
    void AddQueuedConnections();
    void AddProfilingConnections();
    /// Gives up the seats of the players who are offline.
    void RemoveDisconnections();
    void ClearReadyFlags();
    void CheckHideHostDiscoveryServer();

    // Buttons for the screens that poll: the master's pad when pads play, and otherwise the host's own input.

    bool networkInput() const;
    bool keyPadInput() const;
    bool IsButtonDown(InputAction action) const;
    bool IsAxisDown(Axis axis, AxisState state) const;

    // Moving on to another phase

    void MenuStarted();
    void BackToMenu();
    void WorldSelected();
    void LoadingGame();
    /// Deals the level's controls out.
    void LevelStarted(LevelControls& levelControls);
    void Pause();
    /// Does nothing unless paused.
    void Resume();
    void EndLevel();
    void ReceivingReward();

    // To everybody online

    void SendWaitingScreen(bool showWatchTV);
    void DeadFeedback(std::int64_t milliseconds);
    void ShowContinuePlaying();
    void VirusEventSoundAllFeedback();

    // To the master, if there is one

    void SendStateToMaster(const Json& zupletsMenuServerData);
    void SendFirstZupletsIntroStateToMaster(int state);

    /// Writes a creature's new look into the save, then raises `onZupletSkinUpdated`.
    void OnZupletSkinUpdatedEvent(int zupletIdx, const std::shared_ptr<ZupletSkin>& skin);
    /// Everybody has begun or ceased to ask for an action.
    void AllAtOnceAction(AllAtOnceType type, bool status);
    void CheckSameLookTrophy();

    /// The seats: players and late joiners by `playerIndex`.
    std::array<DevicePtr, k_MaxPlayers> sortedConnections;
    /// The players who are online, by `connectionID`.
    DeviceTable connectedDevices;
    /// All players, by `uid`. One who drops out of a level stays here, to come back to the same seat.
    DeviceTable deviceConnections;
    /// Late joiners who wait for the next level or menu, by `connectionID`.
    DeviceTable queuedConnections;
    /// Late joiners whose profile is not known yet, by `connectionID`.
    DeviceTable profilingConnections;
    /// The `uid` of the last master, who may have left.
    std::string masterDeviceId;

    std::shared_ptr<PlayerColors> playerColors;
    Ref<ServerStates> states;
    Ref<ServerVirusEventsManager> serverVirusEventsManager;
    /// The menu whose state the master is shown.
    Ref<StateHandler> stateHandler;
    std::shared_ptr<Texture> defaultAvatar;
    int zupletsIntroState = 0;

private:
    void MakePlayersOf(DeviceTable& lateJoiners);
    void DealControls(LevelControls& levelControls);
    void ForgetVirusEvents();
};

inline ServerInputManager& InputHub()
{
    return *ServerInputManager::instance;
}
