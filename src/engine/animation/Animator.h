#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/NameHash.h"
#include "engine/scene/Component.h"

class LayerPlayer;
struct AnimationEvent;
struct AnimatorNotice;

/// A clip that is playing, and its share of the pose.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

/// Plays a controller on its object and that object's descendants. Parameters and states are addressed by `NameHash`;
/// unknown ones are ignored. Disabled, it freezes. Deactivating its object restarts it, with default parameters.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    /// Starts over at the new controller's default state. Behaviours of states with the same name carry over.
    void SetController(std::shared_ptr<AnimatorController> controller);
    bool realTime() const { return _realTime; }
    /// Goes on playing while the game is paused.
    void SetRealTime(bool realTime) { _realTime = realTime; }

    // Any setter works on any kind of parameter. A trigger is a bool that the transition which it fires clears.
    bool HasParameter(int hash);
    void SetFloat(int hash, float value);
    float GetFloat(int hash);
    void SetInteger(int hash, int value) { SetFloat(hash, static_cast<float>(value)); }
    int GetInteger(int hash) { return RoundToInt(GetFloat(hash)); }
    void SetBool(int hash, bool value) { SetFloat(hash, value ? 1.0f : 0.0f); }
    bool GetBool(int hash) { return GetFloat(hash) != 0.0f; }
    void SetTrigger(int hash) { SetBool(hash, true); }
    void ResetTrigger(int hash) { SetBool(hash, false); }

    /// Cuts to a state in whichever layer has it; a negative time counts as 0. The pose and the behaviours' notices
    /// follow at the next advance.
    void Play(int stateHash, float normalizedTime = 0.0f);
    /// Advances by hand, on top of the frame's own advance. 0 just applies the pose.
    void Advance(float seconds);

    bool HasState(int stateHash, int layer = 0);
    /// During a cross-fade, the state being left.
    AnimatorStateInfo currentState(int layer = 0);
    /// Empty outside a cross-fade.
    AnimatorStateInfo nextState(int layer = 0);
    bool isInTransition(int layer = 0);
    AnimatorClipInfo currentClip(int layer = 0);

    /// -1 for an unknown name.
    int GetLayerIndex(std::string_view name);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    /// In order of the states.
    template <class T>
    std::vector<Ref<T>> GetBehaviours()
    {
        std::vector<Ref<T>> found;
        for (StateBehaviour* behaviour : behaviours())
            if (auto* wanted = dynamic_cast<T*>(behaviour))
                found.push_back(wanted);
        return found;
    }
    /// Attaches a behaviour to a state or sub-machine for the animator's life. False when there is none of that name.
    bool AddBehaviour(std::string_view stateName, std::unique_ptr<StateBehaviour> behaviour);

    /// Logs an error for each track and event that would find no target, without waiting for its state to play.
    void CheckTargets();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class AnimatorSystem;
    struct Run;

    struct Attachment {
        std::unique_ptr<StateBehaviour> behaviour;
        int layer = 0;
        int stateHash = 0;
        bool isFromController = false;
        bool isInUse = true;  // false while it belongs to an earlier controller only
    };

    /// Null without a controller.
    Run* run();
    LayerPlayer* player(int layer);
    std::vector<StateBehaviour*> behaviours();
    void AttachControllerBehaviours();
    void Attach(std::unique_ptr<StateBehaviour> behaviour, int layer, std::string_view state, bool isFromController);
    void Restart();
    bool isAsleep() const { return hasWoken() && !object().activeInHierarchy(); }

    void Deliver(Run& playing);
    void Deliver(const AnimatorNotice& notice, StateBehaviour& behaviour);
    void Fire(const AnimationEvent& event);
    void ReportNoReceiver(const AnimationEvent& event) const;

    std::shared_ptr<AnimatorController> _controller;
    bool _realTime = false;
    std::shared_ptr<Run> _run;
    /// Runs replaced during an advance, which may still be reading them.
    std::vector<std::shared_ptr<Run>> _retired;
    bool _isAdvancing = false;
    std::vector<Attachment> _attachments;
    unsigned _restarts = 0;
    bool _isDelivering = false;
    bool _isListed = false;  // by the system
};
