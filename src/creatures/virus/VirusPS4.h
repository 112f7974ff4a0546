#pragma once

#include "creatures/Character.h"

class EatZupletDetector;
class RailCamera;
class VirusEventLauncher;
class VirusStates;
class ZupletPS4;

/// A hostile creature of a level. It kills the Zuplets that it lands on, and grows angry as the players do well.
class VirusPS4 : public Character {
public:
    static void Describe(Fields<VirusPS4>& fields);

    void Init(Ref<GameState> state) override;
    void OnCharacterBellow(Character& characterBellow) override;
    void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer) override;
    void OnDeath() override;
    bool isVirus() const override { return true; }

    virtual void OnZupletDetectedByEatTrigger(ZupletPS4& /*zuplet*/) {}

    // Its current state may refuse any of these.
    void StartAngry();
    void StartVirusEvent();
    void StartStunned(float seconds);
    void Laugh(float seconds);
    void DieByHammer(ZupletPS4& zuplet);

    // The leap at the camera that opens a virus event.
    void SetOriginalPositionBeforeJump();
    virtual void JumpToCam();
    void NotJumpToCam() {}
    /// Waits for the leap to end first.
    virtual void ReturnToOriginalPosBeforeJump();

    /// Whether touching it is noticed.
    void SetEatDetectorActive(bool active);

    Ref<VirusEventLauncher> virusEventLauncher;

protected:
    /// Where a leap ends, along the camera's axes, and how long it takes.
    struct Leap {
        float up = -1;
        float forward = 1.75f;
        float seconds = 1.5f;
    };

    void StartLeap(Leap leap);

private:
    bool canDie() const;
    void OnPrepareFinish();
    void StorePose();
    Routine CoLeap(Leap leap);
    Routine CoReturn();

    Ref<EatZupletDetector> eatZupletDetector;
    bool bDoVirusEvent = true;

    Ref<VirusStates> _virusStates;
    Ref<RailCamera> railC;
    float timeJumpToCamInterpolation = 0;  // seconds into the leap
    Vec3 originalPosBeforeJump;
    Quat originalRotBeforeJump;
    bool bJumping = false;
};
