#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/InputType.h"
#include "controllers/phases/ServerState.h"

class InputAllAtOnceReceiver;
class ServerInputManager;
struct MsgCmdFinishVirusEvent;

/// The host's phase machine. The phase decides what the controllers show, which of their messages are heard, and what
/// becomes of one that joins or leaves. Each controller path derives its own.
class ServerStates : public Component {
public:
    static void Describe(Fields<ServerStates>& fields);

    /// Starts the controller path, in the hub's first frame.
    virtual void Init() {}
    virtual void MenuStarted() {}
    virtual void UpdateConnections() {}
    virtual void SetState(Ref<ServerState> state);
    virtual void CheckHideHostDiscoveryServer() {}
    /// To every connection of the local-network server. False asks for another try; with no such server or no
    /// connection, it counts as sent.
    virtual bool SendToLocalNetwork(const MsgCmdFinishVirusEvent&) { return true; }
    /// A premium player is preferred as the master.
    virtual bool IsPremium(const DeviceConnection&) const { return false; }

    bool isPaused() const { return currentState == paused; }

    /// Seats a controller as a player.
    void NewDeviceConnected(const DevicePtr& device);
    /// Seats a controller as a late joiner.
    void QueueConnection(const DevicePtr& device);
    void QueuedConnectionReady(const DevicePtr& device);
    /// Frees the seat of a late joiner; ignores anybody else.
    void DequeueConnection(const DevicePtr& device);
    /// Frees the seat and the creature of a player; ignores anybody else.
    void DeviceDisconnected(const DevicePtr& device);
    void ClientDisconnected(const DevicePtr& device);
    /// Tells the phase that was paused who left and who came back meanwhile.
    void ProcessDisconnections();

    void ClearInputAllAtOnce();
    void ResetInputAllAtOnce();

    Ref<ServerInputManager> serverInputManager;
    Ref<ServerState> previousState;
    Ref<ServerState> currentState;
    Ref<ServerState> zupletsIntro;
    Ref<ServerState> zupletsMenuing;
    Ref<ServerState> selectingZuplets;
    Ref<ServerState> loading;
    Ref<ServerState> playing;
    Ref<ServerState> endingLevel;
    Ref<ServerState> receivingReward;
    Ref<ServerState> paused;
    Ref<InputAllAtOnceReceiver> inputAllAtOnceReceiver;
    /// Shows a controller that joins during play the creature selector instead of queueing it.
    bool allowConnectionsInLevel = false;
    InputType inputType = InputType::Network;
};
