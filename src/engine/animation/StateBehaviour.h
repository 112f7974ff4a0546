#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/data/TypeInfo.h"

class Animator;

/// Code attached to a state or a sub-machine of a controller. Each animator has its own instances.
class StateBehaviour : public Described {
public:
    /// Of the state or sub-machine that this is attached to.
    const std::string& stateName() const { return attachedTo; }

    /// When the cross-fade into the state starts.
    virtual void OnAnimationStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnAnimationStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// When the cross-fade out of the state ends or is cut short. Not when the object is deactivated.
    virtual void OnAnimationStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnAnimationStateMachineEnter(Animator&) {}
    virtual void OnAnimationStateMachineExit(Animator&) {}

private:
    friend class Animator;

    std::string attachedTo;
};
