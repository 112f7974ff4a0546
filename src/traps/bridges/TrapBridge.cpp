/*
 * Slides blocks between two rest positions by a steady force and pins each one on arrival. A
 * toggle only swaps the target and frees the body; the physics step then pushes until the block is
 * there. A kinematic body is therefore a block at rest.
 */
#include "traps/bridges/TrapBridge.h"

#include "engine/physics/RigidBody.h"
#include "foundation/helpers/ExtComponents.h"

namespace {

constexpr float kArrivalDistance = 0.05f;

}  // namespace

void TrapBridge::Describe(Fields<TrapBridge>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("forceMagnitude", &TrapBridge::forceMagnitude);
    fields.Add("sideBlocks", &TrapBridge::sideBlocks);
    fields.Add("inverse", &TrapBridge::inverse);
    fields.Add("sleepTime", &TrapBridge::sleepTime);
}

void TrapBridge::OnBegin()
{
    if (inverse)
        ToggleSideBlocks();
}

void TrapBridge::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (data.justPressed) {
        lastHit = Time::now();
        ToggleSideBlocks();
        LaunchInputEffect();
    }
}

void TrapBridge::LaunchInputEffect()
{
    // The toggle has to come before this, so that IsClosed tells where the first block is heading:
    // 0 for closing, 1 for opening.
    LaunchInputEffect(sideBlocks.at(0)->IsClosed() ? 0 : 1, false);
}

void TrapBridge::ToggleSideBlocks()
{
    for (const Ref<SideBlock>& block : sideBlocks)
        block->Toggle();
}

void SideBlock::Describe(Fields<SideBlock>& fields)
{
    fields.Add("trapBridge", &SideBlock::trapBridge);
    fields.Add("body", &SideBlock::body);
    fields.Add("closedTransform", &SideBlock::closedTransform);
    fields.Add("openTransform", &SideBlock::openTransform);
    fields.Add("toTransform", &SideBlock::toTransform);
}

void SideBlock::OnBegin()
{
    ExtRigidBody::AddConstraintsFromDirXZ(*body, trapBridge->object().right());
}

void SideBlock::OnPhysicsStep()
{
    if (body->isKinematic())
        return;
    const Vec3 target = toTransform->position();
    const Vec3 remaining = target - body->position();
    const Vec3 travel = target - otherRest()->position();
    // A fast block can step right over the arrival distance, so passing the target counts too: on
    // a way from 0 to 4, a block at 4.1 has -0.1 remaining, the product is negative, and it is set
    // back to 4.
    if (Dot(remaining, travel) <= 0 || remaining.length() <= kArrivalDistance) {
        body->SetKinematic(true);
        body->object().SetPosition(target);
    } else {
        body->AddForce(travel.normalized() * trapBridge->GetForceMaginitude());
    }
}

void SideBlock::Toggle()
{
    toTransform = otherRest();
    body->SetKinematic(false);
}
