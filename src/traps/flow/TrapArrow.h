#pragma once

#include "traps/CharacterList.h"
#include "traps/Trap.h"

class WayPoint;

/// A junction whose arrow a tap turns to the next branch.
class TrapArrow final : public Trap {
public:
    static void Describe(Fields<TrapArrow>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void OnTapChanged(const MsgEvtTapChanged& data) override;
    void OnSwipeMoved(const MsgEvtSwipeMoved& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    /// How many taps bring it round to the branch that it points to now.
    int wayCount() const;

    /// The branch that creatures take now; empty when there is none to take.
    Ref<WayPoint> activeConnectedWaypoint;

private:
    static constexpr float EFFECT_RETRIGGER_DELAY = 0.1f;

    void changeActiveConnectedWaypoint();
    /// Turns the pointer to its branch, unless all that the turn is made of is as it was the last time.
    void PointAlong();
    Routine CoForgetArrivals();
    Routine CoHold(Ref<Character> zuplet);

    Ref<SceneObject> arrowIndicator;  // its tip is towards its own -z
    Ref<WayPoint> waipointMid;
    std::vector<Ref<WayPoint>> waypoinsConnected;
    int nWaipointConnected = 0;  // the arrow starts on the first branch after this one
    // A Zuplet that arrives this soon after another waits, so that the two do not jam the junction.
    float checkForZupletsCollidingTime = 0.5f;
    float zupletsCollidingStopTime = 0.75f;

    double lastInputEffectTime = 0;
    CharacterList zupletsInTrigger;

    /// The bits of all that the pointer's last turn was worked out from: the middle and the branch, where the pointer
    /// stands, the turn of what it hangs from and its own turn before. While none of them changes, the same turn would
    /// come out and be written over itself.
    using Aim = std::array<std::uint32_t, (3 * sizeof(Vec3) + 2 * sizeof(Quat)) / sizeof(std::uint32_t)>;
    std::optional<Aim> lastAim;
};
