/*
 * Turns the records in `fxAnimationEvents` into animator subscriptions, made once at creation.
 * When a record's state is entered, a routine waits for its delay and then launches the effect or
 * plays the sound, provided that the animator is still in that state or heading for it. Derived
 * classes add their own kinds of record by overriding InitFxAnimationEvents and calling Schedule.
 */
#include "creatures/visuals/CharacterFX.h"

#include "creatures/RandomSfx.h"
#include "creatures/visuals/FxAnimationEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectLauncher.h"

namespace {

constexpr float kAnimationFrame = 1.0f / 30;

std::string ClipName(const std::shared_ptr<AudioClip>& clip)
{
    return clip ? clip->name : "none";
}

std::string ClipNames(const std::shared_ptr<RandomSfx>& set)
{
    std::string names;
    if (set)
        for (const auto& clip : set->_audioClips)
            names += " " + ClipName(clip);
    return names;
}

}  // namespace

void CharacterFX::Describe(Fields<CharacterFX>& fields)
{
    fields.Add("fxAnimationEvents", &CharacterFX::fxAnimationEvents);
    fields.Add("bodyRenderer", &CharacterFX::bodyRenderer);
    fields.Add("traceAnimationEvents", &CharacterFX::traceAnimationEvents);
    fields.Operation("Turn", &CharacterFX::Turn);
    fields.Operation("SetFace", &CharacterFX::IgnoreFaceEvent);
}

void CharacterFX::OnCreate()
{
    animatorWrapper = GetComponent<AnimatorControllerWrapper>();
    effectLauncher = GetComponent<EffectLauncher>();
    animatorWrapper->Init();
    // Empty entries have to go before the subscriptions are made, since the loops there
    // dereference every entry.
    std::erase(fxAnimationEvents, nullptr);
    InitFxAnimationEvents();
}

void CharacterFX::InitFxAnimationEvents()
{
    for (const auto& rules : fxAnimationEvents) {
        for (const EffectAnimationEvent& rule : rules->effectEvents) {
            const std::string effect = rule.effectLauncher ? rule.effectLauncher->name() : "";
            // The action holds a reference to the rule, not a copy. The vectors inside the asset
            // must therefore not grow or shrink once this has run.
            Schedule(rule, fmt::format("EffectAnimationEvent-> state: {} effect: {}", rule.state, effect),
                     [this, &rule] { effectLauncher->launchEffect(rule.effectLauncher, rule.child); });
        }
        for (const SfxAnimationEvent& rule : rules->sfxEvents) {
            Schedule(rule, fmt::format("SfxAnimationEvent-> state: {} sfx: {}", rule.state, ClipName(rule.audioClip)),
                     [&rule] {
                         // Looked up when the sound is due, not when subscribing, so a missing
                         // audio manager just means silence.
                         if (const auto audio = MainSystem::audioManager())
                             audio->PlaySfx(rule.audioClip, rule.bLoop);
                     });
        }
        for (const SfxRandomAnimationEvent& rule : rules->sfxRandomEvents) {
            const std::string clips = ClipNames(rule.audioRandomClips);
            Schedule(rule, fmt::format("SfxAnimationEvent-> state: {} sfxsRandom: {}", rule.state, clips), [&rule] {
                if (const auto audio = MainSystem::audioManager())
                    audio->PlayRandomSfx(rule.audioRandomClips);
            });
        }
    }
}

void CharacterFX::Schedule(const FxAnimationEvent& record, std::string traceLine, Callback<> action)
{
    // An initialFrame of 15 gives a delay of half a second.
    const float delay = float(record.initialFrame) * kAnimationFrame;
    const auto onEnter = [this, delay, traceLine = std::move(traceLine), action] {
        if (traceAnimationEvents)
            Log::Info("{}", traceLine);
        StartRoutine(CoRunIfStateLasts(delay, action));
    };
    animatorWrapper->SubscribeBehaviourEvent(record.state, BehaviourEvent::StateEnter, {this, onEnter});
}

Routine CharacterFX::CoRunIfStateLasts(float delay, Callback<> action)
{
    const std::int32_t state = comingState();
    co_await Seconds(delay);
    // If another state has taken over during the delay, the action is dropped, so a cut-off
    // animation does not leave a late sound or effect behind.
    if (comingState() == state)
        action();
}

std::int32_t CharacterFX::comingState() const
{
    // A state is entered while the animator may still be blending out of the old one. During a
    // transition the next state is the one that counts; the current one would still be the state
    // being left.
    return animatorWrapper->IsInTransition() ? animatorWrapper->GetNextAnimatorState().shortNameHash
                                             : animatorWrapper->GetCurrentAnimatorState().shortNameHash;
}
