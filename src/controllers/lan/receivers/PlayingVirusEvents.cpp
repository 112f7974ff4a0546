/*
 * Applies damage messages to the life held by the hub's ServerVirusEventsManager. The three damage
 * handlers go through Deal first, and the tap and voxel handlers then update their feedback
 * component in the scene. Refused damage therefore leaves both the life and the feedback
 * untouched.
 */
#include "controllers/lan/receivers/PlayingVirusEvents.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkRecords.h"
#include "controllers/protocol/VirusMessages.h"
#include "engine/scene/Scenes.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"

NetworkMessageImplementor::Handlers PlayingVirusEvents::messageHandlers()
{
    return {{"OnFinishVirusEvent", {this, &PlayingVirusEvents::Ignore}},
            {"OnPassVirusEvent", {this, &PlayingVirusEvents::OnPassVirusEvent}},
            {"OnAccelEventAdd", {this, &PlayingVirusEvents::OnAccelEventAdd}},
            {"OnTapEventAdd", {this, &PlayingVirusEvents::OnTapEventAdd}},
            {"OnVoxelEventAdd", {this, &PlayingVirusEvents::OnVoxelEventAdd}}};
}

void PlayingVirusEvents::OnPassVirusEvent(const NetworkMessage& message)
{
    // Who holds an event is for the host to say, so this is only checked.
    ReadMessage<MsgCmdPassVirusEvent>(message);
}

void PlayingVirusEvents::OnAccelEventAdd(const NetworkMessage& message)
{
    Deal(ReadMessage<MsgEvtAccelEventAdd>(message).damageAdd);
}

void PlayingVirusEvents::OnTapEventAdd(const NetworkMessage& message)
{
    const float damage = ReadMessage<MsgEvtTapEventAdd>(message).damageAdd;
    if (!Deal(damage))
        return;
    // The life has already been reduced here, so a scene without this component loses only the
    // visible hits.
    const auto eyes = Scenes::Find<VirusEyeEventFeedbackServer>();
    // Hits one eye for each started unit of damage, as long as eyes remain. Damage of 2.5 allows
    // hits at 0, 1 and 2, so three eyes; damage of 0 hits none.
    for (int hits = 0; eyes && eyes->hasEyeToHit() && static_cast<float>(hits) < damage; ++hits)
        eyes->HitEye();
}

void PlayingVirusEvents::OnVoxelEventAdd(const NetworkMessage& message)
{
    if (!Deal(ReadMessage<MsgEvtVoxelEventAdd>(message).damageAdd))
        return;
    // Updates once per accepted message, whatever the amount, so even zero damage gets here.
    if (const auto voxels = Scenes::Find<VirusVoxelsEventFeedbackServer>())
        voxels->UpdateHitVoxel();
}

bool PlayingVirusEvents::Deal(float damage)
{
    if (damage < 0)
        return false;
    // Must stay a reference, since the next line writes the manager's own value through it.
    float& life = hub().serverVirusEventsManager->lifeVirusEvent;
    // Stops at zero: a life of 3 hit for 5 becomes 0, not -2.
    life = std::max(life - damage, 0.0f);
    return true;
}
