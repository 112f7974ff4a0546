#pragma once

#include "engine/animation/StateBehaviour.h"

class AnimatorControllerWrapper;

enum class BehaviourEvent { StateEnter, StateExit, StateMachineEnter, StateMachineExit, StateLoop };

/// Turns what happens to one animator state into events. Subscribe through `AnimatorControllerWrapper`.
class BehaviourEvents final : public StateBehaviour {
public:
    using OnBehaviourEventDelegate = Callback<>;

    static void Describe(Fields<BehaviourEvents>& fields);

    /// What code calls the state: its own name, unless the content gives another.
    const std::string& listedName() const { return _stateName.empty() ? stateName() : _stateName; }

    void SubscribeToEvent(BehaviourEvent eventType, const OnBehaviourEventDelegate& callback);
    void UnsubscribeToEvent(BehaviourEvent eventType, const OnBehaviourEventDelegate& callback);
    /// The loop event keeps its handlers, but is silent until the next loop subscription.
    void UnsubscribeToAllEvent();
    /// From now on the wrapper's `UnsusbcribeToAnyEvent` does reach this behaviour.
    void SubscribeToAnimControllerEvents(AnimatorControllerWrapper& animCntrl);

    void OnAnimationStateEnter(Animator&, const AnimatorStateInfo&, int) override;
    void OnAnimationStateUpdate(Animator&, const AnimatorStateInfo& state, int) override;
    void OnAnimationStateExit(Animator&, const AnimatorStateInfo&, int) override { onExitStateEvent(); }
    void OnAnimationStateMachineEnter(Animator&) override { onEnterStateMachineEvent(); }
    void OnAnimationStateMachineExit(Animator&) override { onExitStateMachineEvent(); }

private:
    Event<>* EventOf(BehaviourEvent eventType);

    std::string _stateName;
    bool _dumpSubscribers = false;
    float targetTime = 1;  // normalised; where the running cycle ends
    bool checkTargetTime = false;
    bool firstLoopReached = false;
    Event<> onEnterStateEvent;
    Event<> onExitStateEvent;
    Event<> onEnterStateMachineEvent;
    Event<> onExitStateMachineEvent;
    Event<> onStateAnimationLoop;
};
