/*
 * Sorts the messages of a level's players by id and hands them to the receivers. A widget's record
 * is raised as a hub event only when the sender holds the control it names, and is otherwise
 * dropped without an answer. The action that all do at once, the vote to go on and the pause take
 * ways of their own, without that check here.
 */
#include "controllers/web/AirConsolePlaying.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/web/AirConsolePlayerDisconnectedInput.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"

namespace {

// One body serves the different widgets, because the compiler takes Record from the event; the
// record only needs a controlIndex. That index is what the phone says, so it is compared with the
// controls the sender holds. From a phone that holds 1 and 3, a record for 2 raises nothing.
template <class Record>
void RaiseIfHeld(const Event<const Record&>& event, const DeviceConnection& sender, const Json& data)
{
    const auto record = ReadJson<Record>(data);
    if (sender.HoldsControl(record.controlIndex))
        event(record);
}

/// Neither the camera's opening travel nor the finish.
bool IsLevelUnderWay()
{
    // The cast is empty in another substate, and an empty reference converts to false.
    return static_cast<bool>(LevelCommon::currentSubstate().As<PlayingSubstate>());
}

}  // namespace

void AirConsolePlayingInputReceiver::OnWheelSpun(const DevicePtr& sender, const Json& data)
{
    // The event chosen here also decides which record the data is read as, so it has to fit the
    // message id that leads here from OnMessage.
    RaiseIfHeld(hub().onWheelSpunEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnSpringManipulated(const DevicePtr& sender, const Json& data)
{
    RaiseIfHeld(hub().onSpringManipulatedEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnAccelGyroChanged(const DevicePtr& sender, const Json& data)
{
    RaiseIfHeld(hub().onAccelGyroChangedEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnTapChanged(const DevicePtr& sender, const Json& data)
{
    RaiseIfHeld(hub().onTapChangedEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnAccelGyroTurned(const DevicePtr& sender, const Json& data)
{
    RaiseIfHeld(hub().onAccelGyroTurnedEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnAccelGyroAngularVelocityChanged(const DevicePtr& sender, const Json& data)
{
    RaiseIfHeld(hub().onAccelGyroAngularVelocityChangedEvent, *sender, data);
}

void AirConsolePlayingInputReceiver::OnShowPlayerIndicators(const DevicePtr& sender, const Json& data)
{
    const auto message = ReadJson<MsgShowPlayerIndicators>(data);
    // The sender goes along here, unlike with the widget events, which carry the record alone.
    // Outside the playing substate the request is dropped, even for a control that the sender
    // holds.
    if (sender->HoldsControl(message.controlID) && IsLevelUnderWay())
        hub().OnShowPlayerIndicatorsEvent(sender, message.controlID, message.status);
}

void AirConsolePlaying::Describe(Fields<AirConsolePlaying>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("playingInputReceiver", &AirConsolePlaying::playingInputReceiver);
    fields.Add("playerDisconnectedInput", &AirConsolePlaying::playerDisconnectedInput);
    fields.Add("inputAllAtOnceReceiver", &AirConsolePlaying::inputAllAtOnceReceiver);
}

void AirConsolePlaying::OnMessage(const DevicePtr& sender, const Json& data)
{
    // An id that belongs to another phase falls to the default. A PlayerReady, for example, counts
    // on the result screen but does nothing here.
    switch (ReadMessageId(data)) {
    case MsgTypes::WheelSpun: playingInputReceiver->OnWheelSpun(sender, data); break;
    case MsgTypes::SpringManipulated: playingInputReceiver->OnSpringManipulated(sender, data); break;
    case MsgTypes::AccelGyroChanged: playingInputReceiver->OnAccelGyroChanged(sender, data); break;
    case MsgTypes::TapChanged: playingInputReceiver->OnTapChanged(sender, data); break;
    case MsgTypes::AccelGyroTurned: playingInputReceiver->OnAccelGyroTurned(sender, data); break;
    case MsgTypes::AccelGyroAngularVelocityChanged:
        playingInputReceiver->OnAccelGyroAngularVelocityChanged(sender, data);
        break;
    case MsgTypes::ShowPlayerIndicators: playingInputReceiver->OnShowPlayerIndicators(sender, data); break;
    case MsgTypes::AllAtOnce:
        // Only the status is taken from the record; who acted is known from the sender.
        inputAllAtOnceReceiver->OnInputAllAtOnceAction(sender, ReadJson<MsgEvtAllAtOnceAction>(data).status);
        break;
    case MsgTypes::ContinuePlaying: playerDisconnectedInput->OnContinuePlaying(sender); break;
    case MsgTypes::TogglePause: TogglePause(); break;
    default: break;
    }
}
