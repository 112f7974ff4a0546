/*
 * Swings hinged planks between flat and hanging by torque, all steered by one closing flag. A tap
 * sets that flag in the controller, and each plank reads it every frame to choose between raising
 * and lowering itself. The controller in turn judges its state from the planks: a kinematic body
 * means flat, a set open flag means down. Taps that come in mid-swing change nothing.
 */
#include "traps/bridges/BridgeController.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "traps/CharacterList.h"

#include <algorithm>

namespace {

// Both limits apply to the cosine of the pitch: above 0.99 is within about 8 degrees of flat,
// below 0.1 within about 6 degrees of vertical.
constexpr float kFlat = 0.99f;
constexpr float kHanging = 0.1f;
constexpr float kRayLength = 1;

}  // namespace

void BridgeController::Describe(Fields<BridgeController>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("bridePlattforms", &BridgeController::bridePlattforms);
    fields.Add("_inverted", &BridgeController::_inverted);
    fields.Add("openTorque", &BridgeController::openTorque);
    fields.Add("closeTorque", &BridgeController::closeTorque);
}

void BridgeController::OnCreate()
{
    Trap::OnCreate();
    _type = PlatformType::Bridge;
    _controlType = WidgetType::Tap;
    // The flag and the bodies must agree: without _inverted the planks are free and closing is
    // false, so Lower pulls them down from the first running frame.
    closing = _inverted;
    for (const Ref<BirdgePlattform>& plank : bridePlattforms)
        plank->body->SetKinematic(_inverted);
}

void BridgeController::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (data.justPressed)
        SetTrapdoorsChange();
}

bool BridgeController::isOpen() const
{
    return std::all_of(bridePlattforms.begin(), bridePlattforms.end(),
                       [](const auto& plank) { return plank->isDown(); });
}

bool BridgeController::isHeld() const
{
    return std::ranges::any_of(bridePlattforms, [](const auto& plank) { return plank->isHeld; }) &&
           std::ranges::all_of(bridePlattforms,
                               [](const auto& plank) { return plank->isHeld || plank->body->isKinematic(); });
}

bool BridgeController::isClosed() const
{
    return std::all_of(bridePlattforms.begin(), bridePlattforms.end(),
                       [](const auto& plank) { return plank->body->isKinematic(); });
}

void BridgeController::SetTrapdoorsChange()
{
    if (!canChangeState())
        return;
    // Flat or held planks drop, hanging ones rise. This has to be worked out before the loop,
    // which changes the very states it is read from.
    closing = !isClosed() && !isHeld();
    for (const Ref<BirdgePlattform>& plank : bridePlattforms)
        closing ? plank->doClose() : plank->doOpen();
    LaunchInputEffect(closing ? 1 : 0, false);
}

void BirdgePlattform::Describe(Fields<BirdgePlattform>& fields)
{
    fields.Add("bridgeController", &BirdgePlattform::bridgeController);
    fields.Add("body", &BirdgePlattform::body);
    fields.Add("rayStartPosition", &BirdgePlattform::rayStartPosition);
    fields.Add("joint", &BirdgePlattform::joint);
}

void BirdgePlattform::OnCreate()
{
    body->SetMaxAngularSpeed(INFINITY);
}

void BirdgePlattform::OnFrame()
{
    // Torque gathers until the next physics step, so a long pause would save up enough to tear the plank off.
    if (Time::delta() <= 0)
        return;
    isHeld = false;
    if (!bridgeController->closing)
        Lower();
    else if (!body->isKinematic()) {
        // A held plank gets no torque, and the ray is cast anew each frame, so the raising resumes
        // once the way is clear.
        isHeld = IsCreatureInTheWay();
        if (!isHeld)
            Raise();
    }
}

void BirdgePlattform::doOpen()
{
    body->SetKinematic(false);
}

void BirdgePlattform::Raise()
{
    body->AddTorque(object().right() * bridgeController->closeTorque);
    // Making the body kinematic ends the swing and is what isClosed looks for. Setting the pitch
    // to 0 then removes the last few degrees.
    if (flatness() > kFlat) {
        body->SetKinematic(true);
        object().SetLocalEulerAngles(object().localEulerAngles().WithX(0));
    }
}

void BirdgePlattform::Lower()
{
    // Once it hangs, it stays open until it is hauled up again.
    if (open)
        return;
    if (flatness() < kHanging)
        open = true;
    else
        body->AddTorque(object().right() * -bridgeController->openTorque);
}

float BirdgePlattform::flatness() const
{
    return std::abs(std::cos(object().localEulerAngles().x * kDegToRad));
}

bool BirdgePlattform::IsCreatureInTheWay() const
{
    const auto hit = Physics::CastRay(rayStartPosition->position(), -object().forward(), kRayLength);
    return hit && CharacterList::CharacterOf(*hit->collider);
}
