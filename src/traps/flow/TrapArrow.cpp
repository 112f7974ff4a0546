/*
 * Keeps a junction's chosen branch and turns the arrow to show it. A tap or a swipe steps to the
 * next branch that leads on, and each frame the pointer is brought into line with it. Apart from
 * that, Zuplets that enter the trigger are listed for a short while, and one that finds others on
 * the list is made to stand before it walks on.
 */
#include "traps/flow/TrapArrow.h"

#include "creatures/CharacterState.h"
#include "creatures/paths/WayPoint.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"

#include <cstring>

namespace {

/// Every branch is linked to the middle, so it takes a second link to go anywhere.
bool LeadsOn(const Ref<WayPoint>& branch)
{
    return branch && branch->_linkedWayPoints.size() > 1;
}

}  // namespace

void TrapArrow::Describe(Fields<TrapArrow>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("arrowIndicator", &TrapArrow::arrowIndicator);
    fields.Add("waipointMid", &TrapArrow::waipointMid);
    fields.Add("waypoinsConnected", &TrapArrow::waypoinsConnected);
    fields.Add("nWaipointConnected", &TrapArrow::nWaipointConnected);
    fields.Add("checkForZupletsCollidingTime", &TrapArrow::checkForZupletsCollidingTime);
    fields.Add("zupletsCollidingStopTime", &TrapArrow::zupletsCollidingStopTime);
}

void TrapArrow::OnCreate()
{
    Trap::OnCreate();
    _type = PlatformType::Arrow;
}

void TrapArrow::OnBegin()
{
    changeActiveConnectedWaypoint();
    if (!activeConnectedWaypoint)
        Log::Warning("{}: none of the arrow's branches leads anywhere", object().path());
}

void TrapArrow::OnFrame()
{
    if (activeConnectedWaypoint)
        PointAlong();
}

void TrapArrow::PointAlong()
{
    SceneObject& pointer = *arrowIndicator;
    const Vec3 middle = waipointMid->position(), branch = activeConnectedWaypoint->position();
    const Vec3 place = pointer.position();
    const Quat above = pointer.parent() ? pointer.parent()->rotation() : Quat(), before = pointer.localRotation();
    Aim aim;
    std::size_t filled = 0;
    // Appends a value's bits to `aim`. The values kept below must add up to the size of `Aim`,
    // three vectors and two rotations, or the copy would run past its end or leave a part unused.
    const auto keep = [&](const auto& value) {
        std::memcpy(aim.data() + filled, &value, sizeof(value));
        filled += sizeof(value) / sizeof(Aim::value_type);
    };
    keep(middle);
    keep(branch);
    keep(place);
    keep(above);
    keep(before);
    // `lastAim` is empty until the first turn, and an empty optional equals no value, so the first
    // call always turns the pointer.
    if (aim == lastAim)
        return;
    // The pointer's +z is made to look away from the branch, since its tip is at -z. With the
    // middle at the origin and the branch at (0, 0, 5), this is (0, 0, -1), and the tip points to
    // +z.
    const Vec3 backwards = (middle - branch).normalized();
    pointer.LookAt(place + backwards, pointer.up());
    // `aim` holds the rotation from before the turn. If the turn changed it, the next frame
    // compares unequal and turns once more, and the skipping starts when a turn leaves the
    // rotation as it was.
    lastAim = aim;
}

void TrapArrow::OnTriggerEnter(Collider& other)
{
    const Ref<Character> zuplet = other.GetComponent<ZupletPS4>();
    if (!zuplet)
        return;
    zupletsInTrigger.Prune();
    zupletsInTrigger.Add(zuplet);
    // With the default times, a Zuplet that enters 0.4 seconds after another finds it still listed
    // and stands until 1.15 seconds, while the first walks on. Each arrival starts its own timer,
    // which empties the whole list.
    StartRoutine(CoForgetArrivals());
    if (zupletsInTrigger.size() > 1)
        StartRoutine(CoHold(zuplet));
}

void TrapArrow::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (data.justPressed) {
        changeActiveConnectedWaypoint();
        LaunchInputEffect();
    }
}

void TrapArrow::OnSwipeMoved(const MsgEvtSwipeMoved& /*data*/)
{
    changeActiveConnectedWaypoint();
    LaunchInputEffect();
}

void TrapArrow::LaunchInputEffect()
{
    // Limits the effect only. Two taps within a tenth of a second still turn the arrow twice.
    if (Time::now() - lastInputEffectTime >= EFFECT_RETRIGGER_DELAY) {
        lastInputEffectTime = Time::now();
        LaunchInputEffect(0, false);
    }
}

int TrapArrow::wayCount() const
{
    return static_cast<int>(std::ranges::count_if(waypoinsConnected, LeadsOn));
}

void TrapArrow::changeActiveConnectedWaypoint()
{
    // Without a branch that leads on, the loop below would never end.
    if (std::none_of(waypoinsConnected.begin(), waypoinsConnected.end(), LeadsOn))
        return;
    do {
        ++nWaipointConnected;
        // Wraps round, and also brings an index set out of range back to the first branch. With
        // three branches of which the second is a dead end, the steps from 0 go to 2 and then back
        // to 0.
        if (nWaipointConnected < 0 || nWaipointConnected >= std::ssize(waypoinsConnected))
            nWaipointConnected = 0;
    } while (!LeadsOn(waypoinsConnected[nWaipointConnected]));
    activeConnectedWaypoint = waypoinsConnected[nWaipointConnected];
}

Routine TrapArrow::CoForgetArrivals()
{
    co_await Seconds(checkForZupletsCollidingTime);
    zupletsInTrigger.Clear();
}

Routine TrapArrow::CoHold(Ref<Character> zuplet)
{
    zuplet->currentState().idle();
    co_await Seconds(zupletsCollidingStopTime);
    // The Zuplet may have gone during the wait, so its state is touched only if it is still there.
    if (CharacterList::IsPresent(zuplet))
        zuplet->currentState().walk();
}
