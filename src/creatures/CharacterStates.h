#pragma once

#include "creatures/CharacterState.h"

class Dying;
class EnteringTeleport;
class GameFinished;
class Stunned;

/// A creature's state machine. Each state is a child object, and only the current one is active.
/// From outside, send events to `currentState`, which may refuse them; the `do...` transitions never do.
class CharacterStates : public Component {
public:
    static void Describe(Fields<CharacterStates>& fields);

    void OnBegin() override;

    virtual void setState(Ref<CharacterState> characterState);
    virtual void doWalk();
    virtual void doIdle();
    virtual void doOuch();
    virtual void doDance() {}
    virtual void doStunned(float freezeDuration);
    virtual void doJump(Vec3 velocity);
    virtual void doFall();
    virtual void doLand();
    virtual void doBeingEaten() {}
    virtual void doGameFinished(bool win);
    virtual void doDying(const DyingConfig& dyingConfig);
    virtual void doEnterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline);
    virtual void doExitTeleport();

    // Only the viruses' machine has these states.
    virtual void doEatZuplet(Ref<ZupletPS4> /*zuplet*/, bool /*bKill*/) {}
    virtual void doVirusEvent() {}
    virtual void doAngry() {}
    virtual void doLaugh(float /*seconds*/) {}
    virtual void stopLaugh() {}
    virtual void doAlert(Ref<ZupletPS4> /*zuplet*/) {}

    /// True for subclasses of `T` too. Asked of every creature on a trap each frame, so it goes by the class's known
    /// place of `T` rather than a cast that walks the class tree.
    template <class T>
    bool IsInState() const
    {
        const CharacterState* const state = currentState.get();
        return state && detail::IsA<T>(*state);
    }

    Ref<Character> character;
    Ref<CharacterState> currentState, previousState;

    Ref<CharacterState> appearingPipe, idling, walking, ouching, jumping, falling, landing, enteringTube;
    Ref<EnteringTeleport> enteringTeleport;
    Ref<Stunned> stunned;
    Ref<GameFinished> gameFinished;
    Ref<Dying> dying;

    /// The previous state (empty the first time) and the new one.
    Event<Ref<CharacterState>, Ref<CharacterState>> onStateChangedEvent;

private:
    bool _trace = false;
    bool changingState = false;
};
