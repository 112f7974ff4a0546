#pragma once

#include "engine/animation/Animator.h"
#include "foundation/animation/BehaviourEvents.h"

/// How the game drives the animator on its object: parameters, a state that holds still for a whole frame, layer
/// blends, and subscriptions to states by name.
class AnimatorControllerWrapper final : public Component {
public:
    static void Describe(Fields<AnimatorControllerWrapper>& fields);

    /// For owners that need the wrapper before it has woken.
    void Init();
    void RebindBehaviourEvents();
    void DbgInitDbgDictionary() {}
    const Ref<Animator>& animator() const;

    void SetBool(int hash, bool value) { animator()->SetBool(hash, value); }
    bool GetBool(int hash) const { return animator()->GetBool(hash); }
    void SetInteger(int hash, int value) { animator()->SetInteger(hash, value); }
    int GetInteger(int hash) const { return animator()->GetInteger(hash); }
    void SetFloat(int hash, float value) { animator()->SetFloat(hash, value); }
    float GetFloat(int hash) const { return animator()->GetFloat(hash); }
    void SetTrigger(int hash) { animator()->SetTrigger(hash); }
    void ResetTrigger(int hash) { animator()->ResetTrigger(hash); }
    bool HasParameter(int hash) const { return animator()->HasParameter(hash); }

    // The base layer as of this component's last frame.
    bool IsInState(int shortNameHash) const { return currState.shortNameHash == shortNameHash; }
    bool StateHasTag(int tagHash) const { return currState.tagHash == tagHash; }
    int GetStateTag() const { return currState.tagHash; }
    bool StateChanged() const { return currState.shortNameHash != prevState.shortNameHash; }

    // The base layer right now.
    AnimatorStateInfo GetCurrentAnimatorState() const { return animator()->currentState(); }
    AnimatorStateInfo GetNextAnimatorState() const { return animator()->nextState(); }
    float GetNormalizedTime() const { return GetCurrentAnimatorState().normalizedTime; }
    bool IsInTransition() const { return animator()->isInTransition(); }
    AnimatorClipInfo GetCurrentAnimatorClipInfo() const { return animator()->currentClip(); }
    /// The clip's name; empty when none plays.
    std::string GetCurrentAnimation() const;
    int GetCurrentAnimationHash() const { return NameHash(GetCurrentAnimation()); }
    bool IsInClip(int shortNameHash) const;

    /// -1, with an error, when there is no such clip.
    float GetAnimatorClipLength(std::string_view clipName) const;
    template <class T>
    std::vector<Ref<T>> GetBehaviours() const
    {
        return animator()->GetBehaviours<T>();
    }

    void Play(int hash, float normalizedTime = 0);
    void UpdateAnimator(float delta) { animator()->Advance(delta); }
    void PauseAnimation() { animator()->SetEnabled(false); }
    void ResumeAnimation() { animator()->SetEnabled(true); }
    /// Blends a layer in or out over `time` seconds, in place of any blend that is running.
    void SetLayerActive(std::string_view layerName, bool how, float time);

    // Subscriptions last through deactivation and a change of controller. An unknown state is an error.
    void SubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType, const Callback<>& callback);
    void UnsubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType, const Callback<>& callback);
    /// Subscribes once, however often it is called. Pass `{this, &Class::Method}`: two lambdas are never equal.
    void ResubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType, const Callback<>& callback);
    /// A state whose content lists none is given one.
    std::vector<Ref<BehaviourEvents>> GetBehaviourEvents(std::string_view stateName);
    /// Only raises the event below, so it drops nothing unless a behaviour has asked for that. The creatures' states
    /// rely on this: they subscribe once for life.
    void UnsusbcribeToAnyEvent() { onClearBehaviourEventsEvent(); }

    void OnCreate() override { Init(); }
    void OnActivate() override { RebindBehaviourEvents(); }
    void OnDeactivate() override;
    void OnFrame() override;

    Event<> onClearBehaviourEventsEvent;

private:
    bool CheckAnimator() const;
    void BlendLayer();

    bool _trace = false;
    mutable Ref<Animator> ownAnimator;
    AnimatorStateInfo prevState;
    AnimatorStateInfo currState;
    std::map<int, std::vector<Ref<BehaviourEvents>>> behaviourEvents;  // by the hash of the state's name
    int blendedLayer = -1;
    float blendTime = 0;  // seconds from one end to the other
    float blendDir = 0;
};
