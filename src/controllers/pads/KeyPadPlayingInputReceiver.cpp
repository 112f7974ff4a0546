/*
 * In each frame polls the master's pause first and then every online pad for each kind of input.
 * Control records go straight into the hub's events, the all-at-once button goes to the vote
 * receiver among the hub's states, and the indicator button comes back to `OnShowIndicators`.
 */
#include "controllers/pads/KeyPadPlayingInputReceiver.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/pads/PadPolling.h"
#include "controllers/phases/ServerStates.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"

void KeyPadPlayingInputReceiver::OnFrame()
{
    PollMasterPause(hub());
    InputAllAtOnceReceiver& votes = *hub().states->inputAllAtOnceReceiver;
    for (const auto& pad : OnlinePads(hub())) {
        // `std::cref` makes the `std::function` refer to the hub's event; without it the function
        // would hold a copy.
        pad->ProcessTap(std::cref(hub().onTapChangedEvent));
        pad->ProcessSpring(std::cref(hub().onSpringManipulatedEvent));
        pad->ProcessSpin(std::cref(hub().onWheelSpunEvent));
        pad->ProcessAcceleration(std::cref(hub().onAccelGyroTurnedEvent));
        pad->ProcessAngularVelocity(std::cref(hub().onAccelGyroAngularVelocityChangedEvent));
        pad->ProcessInputAllAtOnce(std::bind_front(&InputAllAtOnceReceiver::OnInputAllAtOnceAction, &votes));
        pad->ProcessShowIndicators(std::bind_front(&KeyPadPlayingInputReceiver::OnShowIndicators, this));
    }
}

void KeyPadPlayingInputReceiver::OnShowIndicators(const DevicePtr& pad, bool status)
{
    // Outside the playing substate both the press and the release are dropped.
    if (!LevelCommon::currentSubstate().As<PlayingSubstate>())
        return;
    // One call for each control that the player holds.
    for (const PlayerGameRole& role : pad->roles)
        hub().OnShowPlayerIndicatorsEvent(pad, role.controlIndex, status);
}
