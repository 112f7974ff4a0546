#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateGraph.h"

#include <cstdint>
#include <span>
#include <vector>

class AnimationClip;
class AnimatorController;
struct AnimationEvent;

/// Something that happened while a layer advanced. Notices are collected and delivered afterwards, because whoever
/// hears one may do anything to the animator.
struct AnimatorNotice {
    enum class Kind { Enter, Update, Exit, MachineEnter, MachineExit, ClipEvent };

    Kind kind = Kind::Enter;
    int layer = 0;
    AnimatorStateInfo info;
    const AnimationEvent* event = nullptr;
};

/// Runs the state machine of one animator layer: time, transitions and cross-fades, but no pose.
class LayerPlayer {
public:
    struct Playback {
        explicit operator bool() const { return state != StateGraph::kNone; }

        int state = StateGraph::kNone;
        double time = 0.0;  // normalised; a float would stutter after some hours in one state
        double previousTime = 0.0;

        // What every frame reads or tells of the state and its clip, which stay as they are for the controller's
        // life. Kept here, each animator's frame touches neither.
        int clip = StateGraph::kNone;
        int nameHash = 0;
        int pathHash = 0;
        int tagHash = 0;
        int speedParameter = StateGraph::kNone;
        float speed = 1.0f;
        float length = 1.0f;  // of the clip, in seconds
        bool loops = false;
        bool isStill = false;
        bool mayHold = false;  // over some stretch of its time
        bool hasEvents = false;
    };

    /// `parameterChanges` counts every change of a parameter's value, by anybody. While `unheard` is set, nobody can
    /// hear a notice but an event's, and the others are not made; an event clears it, since whoever it calls may
    /// attach a behaviour that hears what comes after.
    LayerPlayer(const AnimatorController& controller, int index, std::span<float> parameters,
                std::uint64_t& parameterChanges, std::vector<AnimatorNotice>& notices, bool& unheard);

    /// Back to the default state and weight, without telling anybody.
    void Restart();
    void Play(int state, float normalizedTime);
    void Advance(float seconds);

    const Playback& current() const { return _current; }
    /// The state being faded to, if any.
    const Playback& next() const { return _next; }
    float fadeProgress() const { return _next ? _fadeElapsed / _fadeDuration : 0.0f; }
    /// How many times the running fade has cut another one short. If it has, it starts from a frozen pose.
    int interruptions() const { return _interruptions; }
    int ClipIndexOf(const Playback& playback) const { return playback.clip; }
    const AnimationClip& ClipOf(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;

    float weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

private:
    const StateGraph::State& StateAt(int index) const { return _layer->states[index]; }
    const Playback& newest() const { return _next ? _next : _current; }
    Playback PlaybackOf(int state, double time = 0.0) const;
    float SpeedOf(const Playback& playback) const;

    void Step(Playback& playback, float seconds);
    const StateGraph::Transition* FindTransition(int source, bool mayExit) const;
    /// Whether any transition out of the state, or out of a machine around it, waits for a time.
    bool WaitsOnTime(int state) const;
    bool HasReached(float exitTime) const;
    bool Holds(const StateGraph::Condition& condition) const;
    void Take(const StateGraph::Transition& transition);
    void Cut(const Playback& target);
    void FadeTo(const Playback& target, float seconds);
    void EndFade();

    void Enter(const Playback& playback, int from);
    void EnterMachines(int machine, int from);
    void NotifyEvents(const Playback& playback);
    void Notify(AnimatorNotice::Kind kind, const Playback& playback, const AnimationEvent* event = nullptr);
    void NotifyMachine(AnimatorNotice::Kind kind, int machine);

    const AnimatorController* _controller;
    const StateGraph::Layer* _layer;
    int _index;
    std::span<float> _parameters;
    std::uint64_t* _parameterChanges;
    std::vector<AnimatorNotice>* _notices;
    bool* _unheard;

    // A state that no transition left, with the parameters as they were then. While neither changes and no
    // transition waits for a time, none can be taken.
    int _stuckIn = StateGraph::kNone;
    std::uint64_t _stuckWith = 0;

    Playback _current;
    Playback _next;
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    int _interruptions = 0;
    float _weight = 1.0f;
    bool _started = false;
};
