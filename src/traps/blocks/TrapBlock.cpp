/*
 * Slides a block between two anchors, using which anchor is active as the record of where it is
 * heading. A tap swaps the active anchor and starts the trip, each frame then sets the speed from
 * a curve over the progress, and `closed` ends the trip by placing the block on its anchor.
 * `opening` is true only during a trip, and the body is kinematic outside it.
 */
#include "traps/blocks/TrapBlock.h"

#include "engine/physics/RigidBody.h"

void TrapBlock::Describe(Fields<TrapBlock>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("backAnchor", &TrapBlock::backAnchor);
    fields.Add("frontAnchor", &TrapBlock::frontAnchor);
    fields.Add("velocityThreshold", &TrapBlock::velocityThreshold);
    fields.Add("body", &TrapBlock::body);
    fields.Add("velocityCurve", &TrapBlock::velocityCurve);
    fields.Add("amplitud", &TrapBlock::amplitud);
    fields.Add("inverse", &TrapBlock::inverse);
}

void TrapBlock::OnBegin()
{
    // With `inverse` set the block sets off for the back anchor at once; otherwise it starts at
    // rest with the front anchor active.
    SetTravelling(inverse);
    HeadFor(inverse);
    const Vec3 axis = (backAnchor->position() - frontAnchor->position()).normalized();
    // For an axis of (0, 0, 1) the x position is frozen, so the block cannot be pushed sideways
    // off its line.
    body->AddFreeze(std::abs(axis.z) > 0.5f ? Freeze::PositionX : Freeze::PositionZ);
}

void TrapBlock::OnFrame()
{
    if (!opening)
        return;
    const bool back = backAnchor->activeSelf();
    SceneObject& to = back ? *backAnchor : *frontAnchor;
    const Vec3 from = (back ? frontAnchor : backAnchor)->position();
    const Vec3 axis = to.position() - from;
    // From z 0 to z 4 with the body at z 1 this is 4 / 16, or 0.25. Anchors in the same place
    // count as arrived, which avoids a division by zero.
    const float progress = axis.isZero() ? 1 : Clamp01(Dot(axis, body->position() - from) / axis.sqrLength());

    body->SetVelocity(axis.normalized() * (velocityCurve.Evaluate(progress) * amplitud));
    // The threshold applies from the first frame, so the curve has to start above it; a slower
    // block is put straight on its goal.
    if (progress >= 1 || body->velocity().length() < velocityThreshold)
        closed(to);
}

void TrapBlock::OnTapChanged(const MsgEvtTapChanged& data)
{
    // Releases are ignored, and a tap during a trip is dropped rather than kept for later.
    if (!data.justPressed || opening)
        return;
    SetTravelling(true);
    // This comes before the effect, because `LaunchInputEffect` reads the new heading: launcher 0
    // towards the front, 1 towards the back.
    HeadFor(!backAnchor->activeSelf());
    LaunchInputEffect();
}

void TrapBlock::LaunchInputEffect()
{
    LaunchInputEffect(frontAnchor->activeSelf() ? 0 : 1, false);
}

void TrapBlock::closed(SceneObject& toAnchor)
{
    SetTravelling(false);
    body->object().SetPosition(toAnchor.position());
}

void TrapBlock::SetTravelling(bool travelling)
{
    opening = travelling;
    body->SetContinuous(travelling);
    body->SetKinematic(!travelling);
}

void TrapBlock::HeadFor(bool back)
{
    backAnchor->SetActive(back);
    frontAnchor->SetActive(!back);
}
