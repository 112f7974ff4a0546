/*
 * Turns recent taps into a rate, and the rate into forces on the Zuplets in the column. Taps are
 * stored with their real time and counted each frame, and the physics step then uses that rate for
 * the blades, the lift and the drag. Separately, a creature on the ground gets a single kick when
 * it enters a running fan, or when the first tap starts the fan beneath it. Viruses get the kick
 * but not the steady lift.
 */
#include "traps/flow/TrapFan.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/paths/PathFinder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "traps/flow/FanAudio.h"
#include "traps/flow/FanBody.h"
#include "traps/flow/ZupletTriggerBox.h"

namespace {

/// Keeps the lift finite, and upwards, at and below the lower bound.
constexpr float kMinHeight = 0.1f;

bool IsOnElevator(const Character& character)
{
    return character._currentPlatformType == PlatformType::Elevator;
}

Vec3 HeadingOf(const Character& character)
{
    // The height is dropped before normalising, so a sloping path gives as strong a push as a
    // level one.
    return character.pathFinder()->currDir().WithY(0).normalized();
}

}  // namespace

void TrapFan::Describe(Fields<TrapFan>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("lowerBound", &TrapFan::lowerBound);
    fields.Add("boxCollider", &TrapFan::boxCollider);
    fields.Add("zupletTriggerBox", &TrapFan::zupletTriggerBox);
    fields.Add("fanBody", &TrapFan::fanBody);
    fields.Add("fanAudio", &TrapFan::fanAudio);
    fields.Add("sideBodies", &TrapFan::sideBodies);
    fields.Add("rayDetectionMask", &TrapFan::rayDetectionMask);
    fields.Add("savingTimeRange", &TrapFan::savingTimeRange);
    fields.Add("K", &TrapFan::K);
    fields.Add("firstVelocity", &TrapFan::firstVelocity);
    fields.Add("virusFrontVelocity", &TrapFan::virusFrontVelocity);
    fields.Add("centripetalForce", &TrapFan::centripetalForce);
    fields.Add("centrifugalForce", &TrapFan::centrifugalForce);
    fields.Add("characterDrag", &TrapFan::characterDrag);
}

void TrapFan::OnBegin()
{
    // Taken before the first fitting, since `FitColumnUnderCeiling` overwrites the collider's
    // height and could not find the full one again.
    maxHeight = boxCollider->size().y;
    zupletTriggerBox->onCharacterEnter.Subscribe(this, &TrapFan::OnCharacterEnter);
}

void TrapFan::OnTapChanged(const MsgEvtTapChanged& data)
{
    if (!data.justPressed)
        return;
    taps.push_back(Time::unscaledNow());
    // Those already inside came in while the fan was still and got no kick, so the tap that starts
    // it makes up for that. Later taps find the fan running.
    if (taps.size() == 1)
        for (const Ref<Character>& character : zupletTriggerBox->present())
            OnCharacterEnter(*character);
    LaunchInputEffect();
}

void TrapFan::OnCharacterEnter(Character& character)
{
    if (taps.empty() || !character.IsTouchingGround() || IsOnElevator(character))
        return;
    // A virus is also thrown along its path, as no later force from the fan will move it.
    const Vec3 forwards = character.isVirus() ? HeadingOf(character) * virusFrontVelocity : Vec3();
    character.currentState().jump(Vec3::Up() * firstVelocity + forwards);
}

void TrapFan::OnFrame()
{
    // Three taps held in a window of half a second make 6 taps a second.
    tapFrequency = static_cast<float>(taps.size()) / savingTimeRange;
    if (_launchSfx)
        fanAudio->AdjustAudio(tapFrequency);
    else
        fanAudio->SetEnabled(false);
    // The list is oldest first, so only its front needs a look. One tap at most goes each frame,
    // after the rate was worked out, so the rate falls from the next frame on.
    if (!taps.empty() && Time::unscaledNow() - taps.front() > savingTimeRange)
        taps.pop_front();
}

void TrapFan::OnPhysicsStep()
{
    FitColumnUnderCeiling();
    fanBody->SetVelocity(tapFrequency);

    // The member vector is filled again each step, so its storage can be reused.
    std::vector<Ref<Character>>& zuplets = blown;
    zupletTriggerBox->CopyPresent(zuplets);
    std::erase_if(zuplets, [](const Ref<Character>& character) { return character->isVirus(); });
    // Searched from the back, so that of two at one height the later arrival counts.
    const auto lowest = std::min_element(zuplets.rbegin(), zuplets.rend(), [](const auto& a, const auto& b) {
        return a->position().y < b->position().y;
    });
    // In an empty list `lowest` is the end and must not be read, and this loop then never gets to
    // it.
    for (const Ref<Character>& zuplet : zuplets)
        if (!IsOnElevator(*zuplet))
            Blow(*zuplet, zuplet == *lowest);
}

void TrapFan::FitColumnUnderCeiling()
{
    const auto ceiling = Physics::CastRay(position(), Vec3::Up(), maxHeight, rayDetectionMask);
    const float height = ceiling ? ceiling->distance : maxHeight;
    if (height != boxCollider->size().y) {
        // Resized only when the height changes. The centre goes to half the height so that the
        // bottom stays put: a ceiling at 8 gives a centre of 4 and a column from 0 to 8.
        boxCollider->SetSize(boxCollider->size().WithY(height));
        boxCollider->SetCenter(boxCollider->center().WithY(height / 2));
    }
}

void TrapFan::Blow(Character& zuplet, bool isLowest) const
{
    // With a `K` of 20 and 6 taps a second, the lift is 60 at a height of 2 and 10 at 12, about
    // the weight of a body of mass 1. At or below the bound the height counts as 0.1.
    const float height = std::max(zuplet.position().y - lowerBound->position().y, kMinHeight);
    zuplet.rigidBody()->AddForce(Vec3::Up() * (K * tapFrequency / height) + SidewaysForce(zuplet, isLowest));
    // One tap in the default window already makes 2 a second, so the drag is full while any tap
    // counts and zero otherwise.
    zuplet.rigidBody()->SetDrag(Clamp01(tapFrequency) * characterDrag);
}

/// There is room for one in the middle of the column, and the others are sent on their way.
Vec3 TrapFan::SidewaysForce(Character& zuplet, bool isLowest) const
{
    if (isLowest) {
        // The pull grows with the distance from the axis and fades out at the middle. A Zuplet on
        // the ground is left free to walk.
        const bool isAfloat = !zuplet.IsTouchingGround() && tapFrequency > 0;
        return isAfloat ? (lowerBound->position() - zuplet.position()).WithY(0) * centripetalForce : Vec3();
    }
    const bool isLeaning = std::any_of(sideBodies.begin(), sideBodies.end(),
                                       [&](const Ref<SideBody>& side) { return side && side->IsTouchedBy(zuplet); });
    return isLeaning ? Vec3() : HeadingOf(zuplet) * centrifugalForce;
}
