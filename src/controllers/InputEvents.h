/*
 * Passes player input on to the game through one public event per kind of input. Whoever receives
 * the input calls an `On...` method, which raises the event of the matching name with the same
 * arguments. These methods check nothing and remember nothing, so whatever an event promises must
 * already hold when its method is called. The events for the whole group, such as
 * `onContinuePlaying`, carry no session, and subscribers that need the players have to ask the
 * hub.
 */
#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/protocol/InputMessages.h"
#include "controllers/protocol/MenuMessages.h"
#include "engine/core/Event.h"

/// Everything that the game can hear from the players, whichever controllers they hold. It is the input hub's base:
/// subscribe on `ServerInputManager::instance`.
class InputEvents {
public:
    using OnDeviceEvent = Event<const DevicePtr&>;
    using OnDeviceInfoEventType = Event<const DevicePtr&, int /*controlID*/, bool /*bShow*/>;
    using OnWheelSpun = Event<const MsgEvtWheelSpun&>;
    using OnSpringManipulated = Event<const MsgEvtSpringManipulated&>;
    using OnAccelGyroChanged = Event<const MsgEvtAccelGyroChanged&>;
    using OnAccelGyroTurned = Event<const MsgEvtAccelGyroTurned&>;
    using OnAccelGyroAngularVelocityChanged = Event<const MsgEvtAccelGyroAngularVelocityChanged&>;
    using OnTapChanged = Event<const MsgEvtTapChanged&>;
    using OnDefaultEvent = Event<>;
    using OnZupletSelectedNext = Event<const DevicePtr&, bool /*bRight*/>;
    using OnZupletSkinUpdated = Event<int /*zupletIdx*/, const std::shared_ptr<ZupletSkin>&>;
    using OnPlayerAllAtOnce = Event<const DevicePtr&, AllAtOnceType, bool /*status*/>;
    using OnDancingGyroChanged = Event<const DevicePtr&, const MsgEvtAccelGyroChanged&>;
    using OnOptionSelected = Event<const MsgOptionSelected&>;
    using OnLevelSelected = Event<const MsgLevelSelected&>;
    using OnFirstZupletsIntroInputReceivedDelegate = Event<float /*value*/>;

    void OnDeviceInfoEvent(const DevicePtr& device) { onDeviceInfo(device); }
    void OnDeviceReconnectedEvent(const DevicePtr& device) { onDeviceReconnected(device); }
    void OnDeviceDisconnectedEvent(const DevicePtr& device) { onDeviceDisconnected(device); }
    void OnPlayerSelectedZupletEvent(const DevicePtr& device) { onPlayerSelectedZuplet(device); }
    void OnPlayerProfileEvent(const DevicePtr& device) { onPlayerProfile(device); }
    void OnPlayerReadyToPlayEvent(const DevicePtr& device) { onPlayerReadyToPlay(device); }
    void OnPlayerVotedEvent(const DevicePtr& device) { onPlayerVoted(device); }
    void OnDeviceQueuedEvent(const DevicePtr& device) { onDeviceQueued(device); }
    void OnDeviceDequeuedEvent(const DevicePtr& device) { onDeviceDequeued(device); }
    void OnMenuBackEvent(const DevicePtr& device) { onMenuBack(device); }
    void OnShowPlayerIndicatorsEvent(const DevicePtr& device, int controlID, bool bShow)
    {
        onShowPlayerIndicators(device, controlID, bShow);
    }
    // The message travels by reference, so a handler that needs it after returning has to copy it.
    void OnWheelSpunEvent(const MsgEvtWheelSpun& msg) { onWheelSpunEvent(msg); }
    void OnSpringManipulatedEvent(const MsgEvtSpringManipulated& msg) { onSpringManipulatedEvent(msg); }
    void OnAccelGyroChangedEvent(const MsgEvtAccelGyroChanged& msg) { onAccelGyroChangedEvent(msg); }
    void OnAccelGyroTurnedEvent(const MsgEvtAccelGyroTurned& msg) { onAccelGyroTurnedEvent(msg); }
    void OnAccelGyroAngularVelocityChangedEvent(const MsgEvtAccelGyroAngularVelocityChanged& msg)
    {
        onAccelGyroAngularVelocityChangedEvent(msg);
    }
    void OnTapChangedEvent(const MsgEvtTapChanged& msg) { onTapChangedEvent(msg); }
    void OnCmdZupletsSelectedEvent() { onCmdZupletsSelected(); }
    void OnContinuePlayingEvent() { onContinuePlaying(); }
    void OnGoToMenuEvent() { onGoToMenu(); }
    void OnZupletSelectedNextEvent(const DevicePtr& device, bool bRight) { onZupletSelectedNext(device, bRight); }
    // Called by `InputAllAtOnceReceiver::SetUIDState` after the vote has been stored and any
    // change of the group's action has been passed to the hub.
    void OnPlayerAllAtOnceEvent(const DevicePtr& device, AllAtOnceType type, bool status)
    {
        onPlayerAllAtOnce(device, type, status);
    }
    void OnDancingGyroChangedEvent(const DevicePtr& device, const MsgEvtAccelGyroChanged& msg)
    {
        onDancingGyroChanged(device, msg);
    }
    void OnOptionSelectedEvent(const MsgOptionSelected& msg) { onOptionSelected(msg); }
    void OnLevelSelectedEvent(const MsgLevelSelected& msg) { onLevelSelected(msg); }
    // Here the method lacks the `Event` ending and the event has it: call this one to raise, and
    // subscribe on `onFirstZupletsIntroInputReceivedEvent`.
    void OnFirstZupletsIntroInputReceived(float value) { onFirstZupletsIntroInputReceivedEvent(value); }

    /// Drops every handler that `owner` has on the inputs that work traps (taps, springs, wheels, tilts).
    template <class Owner>
    void ForgetTrapInputHandlers(const Owner* owner)
    {
        // Handlers on other events, such as `onPlayerAllAtOnce` or `onDancingGyroChanged`, stay
        // subscribed and have to be dropped by the owner itself.
        onTapChangedEvent.UnsubscribeAll(owner);
        onSpringManipulatedEvent.UnsubscribeAll(owner);
        onWheelSpunEvent.UnsubscribeAll(owner);
        onAccelGyroChangedEvent.UnsubscribeAll(owner);
        onAccelGyroTurnedEvent.UnsubscribeAll(owner);
        onAccelGyroAngularVelocityChangedEvent.UnsubscribeAll(owner);
    }

    /// A controller has taken a seat.
    OnDeviceEvent onDeviceInfo;
    // The transport's `id` differs from the one before the break while `uid` is the same, so a
    // subscriber that remembers players should go by `uid`.
    OnDeviceEvent onDeviceReconnected;
    // A lost player can still be listed by the hub's `players()`, because that table is cut down
    // to those online only in `RemoveDisconnections`.
    OnDeviceEvent onDeviceDisconnected;
    // One player's choice, in contrast to `onCmdZupletsSelected`, which speaks for everybody.
    OnDeviceEvent onPlayerSelectedZuplet;
    /// A name is known, or a picture has arrived.
    OnDeviceEvent onPlayerProfile;
    /// On the result screen.
    OnDeviceEvent onPlayerReadyToPlay;
    /// To go on without the missing players.
    OnDeviceEvent onPlayerVoted;
    // A session in the hub's queued table holds a seat but is not a player yet: `IsPlayer` is
    // false for it until `AddQueuedConnections` moves it over.
    OnDeviceEvent onDeviceQueued;
    OnDeviceEvent onDeviceDequeued;
    OnDeviceEvent onMenuBack;
    OnDeviceInfoEventType onShowPlayerIndicators;
    // From here to `onTapChangedEvent` are the six events that `ForgetTrapInputHandlers` clears.
    // Another trap input needs its line there as well, or handlers stay behind when a trap lets go
    // of its input.
    OnWheelSpun onWheelSpunEvent;
    OnSpringManipulated onSpringManipulatedEvent;
    OnAccelGyroChanged onAccelGyroChangedEvent;
    OnAccelGyroTurned onAccelGyroTurnedEvent;
    OnAccelGyroAngularVelocityChanged onAccelGyroAngularVelocityChangedEvent;
    OnTapChanged onTapChangedEvent;
    /// Everybody has confirmed a creature.
    OnDefaultEvent onCmdZupletsSelected;
    /// Everybody online has voted to go on.
    OnDefaultEvent onContinuePlaying;
    /// The only player left has voted.
    OnDefaultEvent onGoToMenu;
    OnZupletSelectedNext onZupletSelectedNext;
    // Has no raising method in this class. `ServerInputManager::OnZupletSkinUpdatedEvent` raises
    // it, after it has written the skin to the save data.
    OnZupletSkinUpdated onZupletSkinUpdated;
    // Reports a single player's vote, not the group's result: when one of three players presses,
    // it is raised with true although the action is still off.
    OnPlayerAllAtOnce onPlayerAllAtOnce;
    // Carries the session next to the gyro message, whereas `onAccelGyroChangedEvent` carries the
    // message alone.
    OnDancingGyroChanged onDancingGyroChanged;
    OnOptionSelected onOptionSelected;
    OnLevelSelected onLevelSelected;
    OnFirstZupletsIntroInputReceivedDelegate onFirstZupletsIntroInputReceivedEvent;
};
