/*
 * Passes what an animator state reports on to lists of handlers, and derives a loop event from the
 * state's normalised time. `checkTargetTime` switches that event on for the whole behaviour, and
 * `targetTime` is the mark that the time has to pass next.
 */
#include "foundation/animation/BehaviourEvents.h"

#include "foundation/animation/AnimatorControllerWrapper.h"

void BehaviourEvents::Describe(Fields<BehaviourEvents>& fields)
{
    fields.Add("_stateName", &BehaviourEvents::_stateName);
    fields.Add("_dumpSubscribers", &BehaviourEvents::_dumpSubscribers);
}

Event<>* BehaviourEvents::EventOf(BehaviourEvent eventType)
{
    switch (eventType) {
    case BehaviourEvent::StateEnter: return &onEnterStateEvent;
    case BehaviourEvent::StateExit: return &onExitStateEvent;
    case BehaviourEvent::StateMachineEnter: return &onEnterStateMachineEvent;
    case BehaviourEvent::StateMachineExit: return &onExitStateMachineEvent;
    case BehaviourEvent::StateLoop: return &onStateAnimationLoop;
    }
    // Reached by a value outside the enumeration; the callers test for null.
    return nullptr;
}

void BehaviourEvents::SubscribeToEvent(BehaviourEvent eventType, const OnBehaviourEventDelegate& callback)
{
    if (Event<>* event = EventOf(eventType))
        event->Subscribe(callback);
    // Or-ed in, so that a later subscription to another event does not switch the loop check off.
    checkTargetTime |= eventType == BehaviourEvent::StateLoop;
}

void BehaviourEvents::UnsubscribeToEvent(BehaviourEvent eventType, const OnBehaviourEventDelegate& callback)
{
    if (Event<>* event = EventOf(eventType))
        event->Unsubscribe(callback);
    checkTargetTime |= eventType == BehaviourEvent::StateLoop;
}

void BehaviourEvents::UnsubscribeToAllEvent()
{
    onEnterStateEvent.Clear();
    onExitStateEvent.Clear();
    onEnterStateMachineEvent.Clear();
    onExitStateMachineEvent.Clear();
    checkTargetTime = false;
    if (_dumpSubscribers)
        Log::Info("UnsubscribeToAllEvent");
}

void BehaviourEvents::SubscribeToAnimControllerEvents(AnimatorControllerWrapper& animCntrl)
{
    // Removed first, so that a repeated call does not add a second handler.
    animCntrl.onClearBehaviourEventsEvent.Unsubscribe(this, &BehaviourEvents::UnsubscribeToAllEvent);
    animCntrl.onClearBehaviourEventsEvent.Subscribe(this, &BehaviourEvents::UnsubscribeToAllEvent);
}

void BehaviourEvents::OnAnimationStateEnter(Animator&, const AnimatorStateInfo&, int)
{
    // Counted from the entry, since a state that ends with its object's deactivation is never left.
    targetTime = 1;
    firstLoopReached = false;
    onEnterStateEvent();
}

void BehaviourEvents::OnAnimationStateUpdate(Animator&, const AnimatorStateInfo& state, int)
{
    // In a looping state, a time of 1.02 raises the event and moves the target to 2. One update
    // raises it once at most: after a jump to 3.5, the next updates catch up one cycle at a time.
    if (checkTargetTime && state.normalizedTime > targetTime) {
        // A state that does not loop raises it once per entry, because its target stays at 1 and
        // `firstLoopReached` then holds it back.
        if (!firstLoopReached || state.loop)
            onStateAnimationLoop();
        firstLoopReached = true;
        if (state.loop)
            targetTime += 1;
    }
    if (_dumpSubscribers) {
        // The counts in this log start at 1.
        Log::Info("State Enter {} Num Subscribers-> {}", state.shortNameHash, onEnterStateEvent.handlerCount() + 1);
        Log::Info("State Exit {} Num Subscribers-> {}", state.shortNameHash, onExitStateEvent.handlerCount() + 1);
    }
}
