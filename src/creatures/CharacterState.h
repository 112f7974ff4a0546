#pragma once

#include "creatures/DyingConfig.h"
#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class Character;
class CharacterStates;
class PathFinder;
class RigidBody;
class SplinePath;
class ZupletPS4;

/// One state of a creature: `OnActivate` enters it and `OnDeactivate` leaves it. Whatever happens to the creature
/// arrives as one of the events below, and a state overrides those that it answers in its own way.
class CharacterState : public Component {
public:
    static void Describe(Fields<CharacterState>& fields);

    /// Called once when the machine begins, whether or not this state is active.
    virtual void Init() {}
    /// Gives the body the velocity of the trap below plus that of the walker.
    void OnPhysicsStep() override;
    virtual void OnAnimationStateEnter() {}
    virtual void OnAnimationStateExit() {}

    virtual void idle() {}
    virtual void walk() {}
    virtual void ouch();
    virtual void dance();
    virtual void stunt(float freezeDuration);
    virtual void stopStunt();
    virtual void jump(Vec3 velocity);
    /// A ballistic jump that lands on `pos` after `time` seconds.
    virtual void jumpTo(Vec3 pos, float time);
    virtual void floorLost();
    virtual void floorRecovered();
    virtual void enterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline);
    virtual void gameFinished(bool /*win*/) {}
    virtual void die(const DyingConfig& dyingConfig);

    // Events that only viruses act on.
    virtual void eat(Ref<ZupletPS4> zuplet, bool bKill);
    virtual void startVirusEvent();
    virtual void angry();
    virtual void laugh(float timerLaugh);
    virtual void stopLaugh();
    virtual void alert(Ref<ZupletPS4> zupletDetected);

    Ref<CharacterStates> characterStates;

protected:
    Character& character() const;
    AnimatorControllerWrapper& animator() const;
    PathFinder& pathFinder() const;
    RigidBody& rigidBody() const;
    bool isCurrent() const;
};
