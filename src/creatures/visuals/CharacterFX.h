#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class EffectLauncher;
class FxAnimationEvents;
class Renderer;
struct FxAnimationEvent;

/// Plays a creature's effects and sounds as its animator changes state. It sits on the animated object.
class CharacterFX : public Component {
public:
    static void Describe(Fields<CharacterFX>& fields);

    void OnCreate() override;

    /// Called by the turn animation.
    void Turn(float duration) { onTurnAnimationEvent(duration); }

    Ref<Renderer> bodyRenderer;
    Event<float> onTurnAnimationEvent;

protected:
    /// Runs once: the subscriptions last as long as the creature.
    virtual void InitFxAnimationEvents();
    /// Has `action` run at the record's moment, each time its state is entered.
    void Schedule(const FxAnimationEvent& record, std::string traceLine, Callback<> action);

    std::vector<std::shared_ptr<FxAnimationEvents>> fxAnimationEvents;

private:
    /// Clips may carry "SetFace" events, but faces follow the rules in `fxAnimationEvents`.
    void IgnoreFaceEvent() {}
    Routine CoRunIfStateLasts(float delay, Callback<> action);
    std::int32_t comingState() const;

    bool traceAnimationEvents = false;
    Ref<AnimatorControllerWrapper> animatorWrapper;
    Ref<EffectLauncher> effectLauncher;
};
