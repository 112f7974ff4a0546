/*
 * Keeps the animator, a snapshot of its base-layer state taken once a frame, and a map from the
 * hash of a state's name to the behaviours that raise its events. Subscriptions go through
 * `GetBehaviourEvents`, which rebuilds the map when a name is missing from it. `SetLayerActive`
 * only records a blend, and `OnFrame` carries it out step by step.
 */
#include "foundation/animation/AnimatorControllerWrapper.h"

#include "engine/animation/AnimationClip.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/ExtComponents.h"

void AnimatorControllerWrapper::Describe(Fields<AnimatorControllerWrapper>& fields)
{
    fields.Add("_trace", &AnimatorControllerWrapper::_trace);
}

void AnimatorControllerWrapper::Init()
{
    ownAnimator = GetComponent<Animator>();
    RebindBehaviourEvents();
}

const Ref<Animator>& AnimatorControllerWrapper::animator() const
{
    // Looked up on demand, so that a call before `OnCreate` works too. An empty result is not kept
    // as an answer: the next call looks again.
    if (!ownAnimator)
        ownAnimator = GetComponent<Animator>();
    return ownAnimator;
}

bool AnimatorControllerWrapper::CheckAnimator() const
{
    if (!animator())
        Log::Error("{}-> AnimatorControllerWrapper: Animator not initialized!", name());
    return bool(animator());
}

void AnimatorControllerWrapper::RebindBehaviourEvents()
{
    behaviourEvents.clear();
    if (!animator())
        return;
    // Several behaviours can list the same name, and a subscription then reaches all of them.
    for (const auto& events : GetBehaviours<BehaviourEvents>())
        behaviourEvents[NameHash(events->listedName())].push_back(events);
}

std::vector<Ref<BehaviourEvents>> AnimatorControllerWrapper::GetBehaviourEvents(std::string_view stateName)
{
    const int key = NameHash(stateName);
    // The controller may have changed since the last look.
    if (CheckAnimator() && !behaviourEvents.contains(key)) {
        RebindBehaviourEvents();
        // A behaviour is added only when a fresh map still lacks the name. The map has to be built
        // once more after that, because the lookup below reads nothing else.
        if (!behaviourEvents.contains(key) && animator()->AddBehaviour(stateName, std::make_unique<BehaviourEvents>()))
            RebindBehaviourEvents();
    }
    if (const auto found = behaviourEvents.find(key); found != behaviourEvents.end())
        return found->second;
    Log::Error("SubscribeBehaviourState Failed: cannot find BehaviourEvents '{}' on SceneObject '{}'", stateName,
               name());
    return {};
}

void AnimatorControllerWrapper::SubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType,
                                                        const Callback<>& callback)
{
    for (const auto& events : GetBehaviourEvents(stateName))
        events->SubscribeToEvent(eventType, callback);
}

void AnimatorControllerWrapper::UnsubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType,
                                                          const Callback<>& callback)
{
    for (const auto& events : GetBehaviourEvents(stateName))
        events->UnsubscribeToEvent(eventType, callback);
}

void AnimatorControllerWrapper::ResubscribeBehaviourEvent(std::string_view stateName, BehaviourEvent eventType,
                                                          const Callback<>& callback)
{
    for (const auto& events : GetBehaviourEvents(stateName)) {
        events->UnsubscribeToEvent(eventType, callback);
        events->SubscribeToEvent(eventType, callback);
    }
}

std::string AnimatorControllerWrapper::GetCurrentAnimation() const
{
    const AnimationClip* clip = GetCurrentAnimatorClipInfo().clip;
    return clip ? clip->name : std::string();
}

bool AnimatorControllerWrapper::IsInClip(int shortNameHash) const
{
    const AnimationClip* clip = GetCurrentAnimatorClipInfo().clip;
    return clip && NameHash(clip->name) == shortNameHash;
}

float AnimatorControllerWrapper::GetAnimatorClipLength(std::string_view clipName) const
{
    // A missing animator gives -1 as well.
    return CheckAnimator() ? ExtAnimator::GetAnimatorClipLength(*animator(), clipName) : -1;
}

void AnimatorControllerWrapper::Play(int hash, float normalizedTime)
{
    if (CheckAnimator())
        animator()->Play(hash, normalizedTime);
}

void AnimatorControllerWrapper::SetLayerActive(std::string_view layerName, bool how, float time)
{
    // An index below 0 means that no blend is running, and `OnFrame` then does nothing for it.
    blendedLayer = animator()->GetLayerIndex(layerName);
    blendTime = time;
    blendDir = how ? 1 : -1;
}

void AnimatorControllerWrapper::OnDeactivate()
{
    if (MainSystem::asyncUtils())
        UnsusbcribeToAnyEvent();
}

void AnimatorControllerWrapper::OnFrame()
{
    if (!animator())
        return;
    // The old snapshot moves to `prevState` in the same step, so `StateChanged` compares two
    // successive frames of this component.
    prevState = std::exchange(currState, GetCurrentAnimatorState());
    if (blendedLayer >= 0)
        BlendLayer();
}

void AnimatorControllerWrapper::BlendLayer()
{
    float weight = animator()->GetLayerWeight(blendedLayer);
    if (weight < 0 || weight > 1)
        return;
    // With a `blendTime` of 0.5 and a frame of 0.1 seconds, the weight moves by 0.2. A time of
    // zero or less moves it by 1, which reaches either end in a single step.
    weight += blendDir * (blendTime > 0 ? Time::delta() / blendTime : 1);
    // Only the stored weight is clamped. The test below sees the raw one, so a step beyond the end
    // finishes the blend too.
    animator()->SetLayerWeight(blendedLayer, Clamp01(weight));
    // Only the end that it heads for ends the blend: in a paused frame it has not left the other one yet.
    if (blendDir > 0 ? weight >= 1 : weight <= 0)
        blendedLayer = -1;
}
