/*
 * Decides what a controller sees when it joins, stays or returns during play. Seat keeping and the
 * vote on missing players come from the base, which calls SendScreen for a resend and WelcomeBack
 * for the last missing player to return.
 */
#include "controllers/phases/PlayingConnectionsWaiter.h"

#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "level/virus_events/ServerVirusEventsManager.h"

void PlayingConnectionsWaiter::Describe(Fields<PlayingConnectionsWaiter>& fields)
{
    fields.Inherit<ConnectionsWaiter>();
    fields.Add("inputAllAtOnceReceiver", &PlayingConnectionsWaiter::inputAllAtOnceReceiver);
}

void PlayingConnectionsWaiter::OnNewDeviceConnected(const DevicePtr& device)
{
    if (!hub().firstFreeSlot()) {
        device->Kick();
    } else if (!states().allowConnectionsInLevel) {
        states().QueueConnection(device);
    } else {
        // Shows the selector without queueing the device. It also becomes the master if there is
        // none.
        device->SendShowZupletSelector();
        if (hub().masterDeviceId.empty())
            hub().masterDeviceId = device->uid;
    }
}

void PlayingConnectionsWaiter::SendScreen(DeviceConnection& device)
{
    // A player who has not confirmed a creature yet still needs the selector. Where joining is not
    // allowed, the ready flag plays no part.
    if (states().allowConnectionsInLevel && !device.ready)
        device.SendShowZupletSelector();
    else
        device.SendStartGame();
}

void PlayingConnectionsWaiter::WelcomeBack(DeviceConnection& device)
{
    // Unlike SendScreen, this goes to the controls whatever the ready flag says.
    device.SendStartGame();
    hub().serverVirusEventsManager->ConnectPlayer();
}
