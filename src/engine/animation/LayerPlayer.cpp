/*
 * Plays one layer of a state graph as a current playback and, during a cross-fade, a next one.
 * Advance steps their times, ends a finished fade, then takes at most one transition from the
 * newest state, by a cut or a fade. What happens on the way is appended to a notice list held
 * elsewhere; no behaviour is called from here. The parameters and their change count are shared
 * too, and the count must move with each change, or a stuck layer will not search again.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

using Kind = AnimatorNotice::Kind;

namespace {

const std::vector<AnimationEvent> kNoEvents;

}  // namespace

// Keeps pointers and a span to what is passed in, so all of it must outlive the player and stay in
// place.
LayerPlayer::LayerPlayer(const AnimatorController& controller, int index, std::span<float> parameters,
                         std::uint64_t& parameterChanges, std::vector<AnimatorNotice>& notices, bool& unheard)
    : _controller(&controller), _layer(&controller.graph().layers[index]), _index(index), _parameters(parameters),
      _parameterChanges(&parameterChanges), _notices(&notices), _unheard(&unheard)
{
    Restart();
}

void LayerPlayer::Restart()
{
    _current = PlaybackOf(StateAt(StateGraph::Layer::kRoot).entry);
    _next = {};
    _interruptions = 0;
    _weight = _layer->weight;
    _started = false;
    _stuckIn = StateGraph::kNone;
}

void LayerPlayer::Play(int state, float normalizedTime)
{
    const double time = std::max(normalizedTime, 0.0f);
    const Playback target = PlaybackOf(StateAt(state).entry, time);
    // A default state that never ran is neither entered nor left.
    if (_started)
        Cut(target);
    else
        _current = target;
}

void LayerPlayer::Advance(float seconds)
{
    // The first entry is put off until here, so that a Play before the first advance just replaces
    // the default state.
    if (!_started) {
        _started = true;
        Enter(_current, StateGraph::Layer::kRoot);
    }

    // A state is the current one for at least a frame before its time can end it: the game polls for states.
    const bool mayExit = !_next;
    Step(_current, seconds);
    if (_next) {
        Step(_next, seconds);
        // Fades run on the seconds passed in, whatever the speed of the two states.
        _fadeElapsed += seconds;
        if (_fadeElapsed >= _fadeDuration)
            EndFade();
    }
    // The transitions of a walking creature's state and machines are a dozen tests, every frame, whose answer only
    // changes with a parameter.
    const int source = newest().state;
    // Without exit times the search depends only on the source state and the parameters, so a
    // failed one stays failed until either changes.
    if (source == _stuckIn && *_parameterChanges == _stuckWith)
        return;
    if (const auto* transition = FindTransition(source, mayExit)) {
        Take(*transition);
    } else if (!WaitsOnTime(source)) {
        _stuckIn = source;
        _stuckWith = *_parameterChanges;
    }
}

// Includes the surrounding machines, because FindTransition tries their transitions as well.
bool LayerPlayer::WaitsOnTime(int state) const
{
    for (; state != StateGraph::kNone; state = StateAt(state).parent)
        if (std::ranges::any_of(StateAt(state).transitions,
                                [](const auto& transition) { return transition.exitTime.has_value(); }))
            return true;
    return false;
}

const AnimationClip& LayerPlayer::ClipOf(const Playback& playback) const
{
    return *_controller->clips()[ClipIndexOf(playback)];
}

// Copies what a step needs, so that Step touches the clip only for its events. Equal times mean
// that nothing counts as passed yet.
LayerPlayer::Playback LayerPlayer::PlaybackOf(int state, double time) const
{
    const StateGraph::State& played = StateAt(state);
    const AnimationClip& clip = *_controller->clips()[played.clip];
    return {.state = state,
            .time = time,
            .previousTime = time,
            .clip = played.clip,
            .nameHash = played.nameHash,
            .pathHash = played.pathHash,
            .tagHash = played.tagHash,
            .speedParameter = played.speedParameter,
            .speed = played.speed,
            .length = clip.length(),
            .loops = clip.loops(),
            .isStill = clip.isStill(),
            .mayHold = clip.mayHold(),
            .hasEvents = !clip.events().empty()};
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playback& playback) const
{
    if (!playback)
        return {};
    return {playback.nameHash, playback.pathHash, playback.tagHash, static_cast<float>(playback.time),
            playback.length,   SpeedOf(playback), playback.loops};
}

// A speed parameter replaces the state's own speed. Below 0 it counts as 0, so it can halt a state
// but not reverse it.
float LayerPlayer::SpeedOf(const Playback& playback) const
{
    return playback.speedParameter == StateGraph::kNone ? playback.speed
                                                        : std::max(_parameters[playback.speedParameter], 0.0f);
}

void LayerPlayer::Step(Playback& playback, float seconds)
{
    playback.previousTime = playback.time;
    // Time counts cycles: 0.1 s at speed 1.5 adds 0.075 to a clip of 2 s.
    playback.time += seconds * SpeedOf(playback) / playback.length;
    NotifyEvents(playback);
    // When a state fades into itself, only the newer run sends updates.
    if (&playback == &_next || playback.state != _next.state)
        Notify(Kind::Update, playback);
}

/// The outer machines' transitions go before the state's own.
const StateGraph::Transition* LayerPlayer::FindTransition(int source, bool mayExit) const
{
    if (source == StateGraph::kNone)
        return nullptr;
    if (const auto* outer = FindTransition(StateAt(source).parent, mayExit))
        return outer;

    for (const auto& transition : StateAt(source).transitions) {
        if (!std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); }))
            continue;
        if (transition.exitTime && !(mayExit && HasReached(*transition.exitTime)))
            continue;
        // Without this test, a machine's transition whose conditions stay true would restart its
        // target at every advance.
        if (transition.reenters || !_layer->IsWithin(newest().state, transition.target))
            return &transition;
    }
    return nullptr;
}

bool LayerPlayer::HasReached(float exitTime) const
{
    if (exitTime > 1.0f || !_current.loops)
        return _current.time >= exitTime;
    return std::floor(_current.time - exitTime) > std::floor(_current.previousTime - exitTime);
}

bool LayerPlayer::Holds(const StateGraph::Condition& condition) const
{
    using Test = StateGraph::Condition::Test;
    const float value = _parameters[condition.parameter];
    switch (condition.test) {
    case Test::Equal: return value == condition.value;
    case Test::NotEqual: return value != condition.value;
    case Test::Less: return value < condition.value;
    case Test::Greater: return value > condition.value;
    }
    return false;
}

void LayerPlayer::Take(const StateGraph::Transition& transition)
{
    // Clears only the triggers that this transition tests. Counting the change makes stuck layers
    // search again.
    for (const auto& condition : transition.conditions)
        if (_controller->graph().parameters[condition.parameter].type == AnimatorParameter::Type::Trigger &&
            std::exchange(_parameters[condition.parameter], 0.0f) != 0.0f) {
            ++*_parameterChanges;
        }
    const Playback target = PlaybackOf(StateAt(transition.target).entry);
    if (transition.fade > 0.0f)
        FadeTo(target, transition.fade);
    else
        Cut(target);
}

void LayerPlayer::Cut(const Playback& target)
{
    // Finishing the fade first gives the state being left its exit, and makes the fade's target
    // the one that this cut leaves.
    if (_next)
        EndFade();
    Notify(Kind::Exit, _current);
    Enter(target, _current.state);
    _current = target;
}

void LayerPlayer::FadeTo(const Playback& target, float seconds)
{
    if (_next) {
        // EndFade zeroes the count, so it is carried across: a fade to B broken by one to C gives
        // 1, and breaking that gives 2.
        const int interruptions = _interruptions + 1;
        EndFade();
        _interruptions = interruptions;
    }
    // Both runs of a re-entered state share its behaviours, which must not hear the old run end after the new began.
    if (target.state == _current.state)
        Notify(Kind::Exit, _current);
    Enter(target, _current.state);
    _next = target;
    _fadeElapsed = 0.0f;
    _fadeDuration = seconds;
}

void LayerPlayer::EndFade()
{
    // For a state that fades into itself, FadeTo has already sent the exit.
    if (_current.state != _next.state)
        Notify(Kind::Exit, _current);
    _current = _next;
    _next = {};
    _interruptions = 0;
}

// Machines are left from the inside out, then entered from the outside in, before the state
// itself. In a fade to another state this runs at the start, so a machine's exit can come before
// that of the state inside it.
void LayerPlayer::Enter(const Playback& playback, int from)
{
    for (int left = StateAt(from).parent; left != StateGraph::kNone; left = StateAt(left).parent)
        if (!_layer->IsWithin(playback.state, left))
            NotifyMachine(Kind::MachineExit, left);
    EnterMachines(StateAt(playback.state).parent, from);
    Notify(Kind::Enter, playback);
    // NotifyEvents takes only times after the previous one and would miss an event at 0 on the
    // first cycle. A start at 0.5 skips it.
    for (const AnimationEvent& event : playback.hasEvents ? ClipOf(playback).events() : kNoEvents)
        if (playback.time == 0.0 && event.time == 0.0f)
            Notify(Kind::ClipEvent, playback, &event);
}

void LayerPlayer::EnterMachines(int machine, int from)
{
    // Stops at the innermost machine that already holds `from`, as that one and those around it
    // are not entered anew.
    if (_layer->IsWithin(from, machine))
        return;
    EnterMachines(StateAt(machine).parent, from);
    NotifyMachine(Kind::MachineEnter, machine);
}

/// Every event that the last step passed, in order, through as many cycles as it covered.
void LayerPlayer::NotifyEvents(const Playback& playback)
{
    if (!playback.hasEvents)
        return;
    const AnimationClip& clip = ClipOf(playback);
    const int firstCycle = clip.loops() ? static_cast<int>(playback.previousTime) : 0;
    const int lastCycle = clip.loops() ? static_cast<int>(playback.time) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.events()) {
            const double due = cycle + static_cast<double>(event.time / clip.length());
            // The open start and closed end keep adjoining steps from sending an event twice. In a
            // looping clip, an event halfway is due at 0.5, 1.5 and 2.5, so a step from 0.9 to 2.6
            // sends it twice, for cycles 1 and 2.
            if (due > playback.previousTime && due <= playback.time)
                Notify(Kind::ClipEvent, playback, &event);
        }
    }
}

void LayerPlayer::Notify(Kind kind, const Playback& playback, const AnimationEvent* event)
{
    // Clip events are queued regardless, and clearing the flag lets the notices after them through
    // as well.
    if (kind == Kind::ClipEvent)
        *_unheard = false;
    else if (*_unheard)
        return;
    _notices->push_back({kind, _index, InfoOf(playback), event});
}

void LayerPlayer::NotifyMachine(Kind kind, int machine)
{
    if (*_unheard)
        return;
    // A machine has no playback, so time, length and speed stay 0.
    AnimatorStateInfo info;
    info.shortNameHash = StateAt(machine).nameHash;
    info.fullPathHash = StateAt(machine).pathHash;
    _notices->push_back({kind, _index, info});
}
