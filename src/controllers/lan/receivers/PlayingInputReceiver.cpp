/*
 * Decodes control messages from the phones and raises the matching hub events. Five handlers go
 * through RaiseUnlessRepeated, which checks that the sender holds the control and then filters by
 * sequence number. The acceleration handler makes the ownership check but skips the filter. The
 * pause toggle reads no message and works directly on the level overlay.
 */
#include "controllers/lan/receivers/PlayingInputReceiver.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkRecords.h"
#include "controllers/lan/NetworkServerStates.h"
#include "frontend/overlays/ZupletsPause.h"

NetworkMessageImplementor::Handlers PlayingInputReceiver::messageHandlers()
{
    // No row is wrapped in MasterOnly. What limits a player here is the control check inside the
    // handlers, and the pause toggle has no such check.
    return {{"OnNetworkEvtWheelSpun", {this, &PlayingInputReceiver::OnNetworkEvtWheelSpun}},
            {"OnNetworkEvtSpringManipulated", {this, &PlayingInputReceiver::OnNetworkEvtSpringManipulated}},
            {"OnNetworkEvtAccelGyroChanged", {this, &PlayingInputReceiver::OnNetworkEvtAccelGyroChanged}},
            {"OnNetworkEvtTapChanged", {this, &PlayingInputReceiver::OnNetworkEvtTapChanged}},
            {"OnNetworkEvtAccelGyroTurned", {this, &PlayingInputReceiver::OnNetworkEvtAccelGyroTurned}},
            {"OnNetworkEvtAccelGyroAngularVelocityChanged",
             {this, &PlayingInputReceiver::OnNetworkEvtAccelGyroAngularVelocityChanged}},
            {"OnShowPlayerIndicators", {this, &PlayingInputReceiver::Ignore}},
            {"OnTogglePause", {this, &PlayingInputReceiver::OnTogglePause}}};
}

// Record is deduced from the event, so the event a handler passes also decides which message type
// is read and which id the filter sees.
template <class Record>
void PlayingInputReceiver::RaiseUnlessRepeated(const Event<const Record&>& event, const NetworkMessage& message)
{
    // Decoding comes first because the control index to check is inside the record.
    const auto record = ReadMessage<Record>(message);
    // Before the filter, whose memory everybody shares.
    if (!SenderOf(message).HoldsControl(record.controlIndex))
        return;
    // Relies on the hub's states being a NetworkServerStates whenever these messages are handled.
    const auto states = hub().states.As<NetworkServerStates>();
    // The filter is asked by channel, record type and control together, so a wheel's sequence
    // numbers are not compared with those of a tap on the same control.
    if (states->PassPacketFiltering(message.channelId, Record::id, record.controlIndex, record.seqNumber))
        event(record);
}

void PlayingInputReceiver::OnNetworkEvtWheelSpun(const NetworkMessage& message)
{
    RaiseUnlessRepeated(hub().onWheelSpunEvent, message);
}

void PlayingInputReceiver::OnNetworkEvtSpringManipulated(const NetworkMessage& message)
{
    RaiseUnlessRepeated(hub().onSpringManipulatedEvent, message);
}

void PlayingInputReceiver::OnNetworkEvtAccelGyroChanged(const NetworkMessage& message)
{
    // It tells how the phone is held, so a repeat does no harm.
    const auto record = ReadMessage<MsgEvtAccelGyroChanged>(message);
    // A message for a control that the sender does not hold is dropped without a reply.
    if (SenderOf(message).HoldsControl(record.controlIndex))
        hub().OnAccelGyroChangedEvent(record);
}

void PlayingInputReceiver::OnNetworkEvtTapChanged(const NetworkMessage& message)
{
    RaiseUnlessRepeated(hub().onTapChangedEvent, message);
}

void PlayingInputReceiver::OnNetworkEvtAccelGyroTurned(const NetworkMessage& message)
{
    RaiseUnlessRepeated(hub().onAccelGyroTurnedEvent, message);
}

void PlayingInputReceiver::OnNetworkEvtAccelGyroAngularVelocityChanged(const NetworkMessage& message)
{
    RaiseUnlessRepeated(hub().onAccelGyroAngularVelocityChangedEvent, message);
}

void PlayingInputReceiver::OnTogglePause()
{
    if (const auto overlay = SimplePauseScreen::instance.As<ZupletsPause>())
        overlay->TogglePausing();
}
