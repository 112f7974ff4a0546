/*
 * Swaps the creatures in two cabins that share a control id. OnBegin pairs them up, and a tap on
 * the cabin that holds the partner runs the whole exchange for both. Each cabin first sorts its
 * creatures into those who go and those who stay. Travellers who would land on a stayer are then
 * kept back until nothing changes, and the rest are moved and shaded. The two lists are left
 * filled afterwards, because the choice of input effect reads them.
 */
#include "traps/teleports/TrapTeleport.h"

#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Stunned.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/visuals/ZupletTrail.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "foundation/effects/GridShadingController.h"

namespace {

// inputEffect() picks the swap effect when at least one cabin had a traveller, and the empty one
// when neither did.
constexpr int kSwapEffect = 0;
constexpr int kEmptyEffect = 1;
/// Seconds for which a snot holds its fire after arriving.
constexpr float kShotDelay = 0.25f;

/// From nothing at progress `from`, up to what `curve` has halfway through the rest, and on to its end.
Curve ResumedAt(float from, const Curve& curve)
{
    // Resuming from 0.4 puts the keys at 0.4, 0.7 and 1, with the value 0 at the first and the
    // curve's own values at the other two.
    const float halfway = Lerp(from, 1, 0.5f);
    return {{{from, 0}, {halfway, curve.Evaluate(halfway)}, {1, curve.Evaluate(1)}}};
}

// The counterpart of ResumedAt: starts at the value `curve` has at `from` and reaches 0 after
// `length`, both measured in progress and not in seconds.
Curve FadedFrom(float from, float length, const Curve& curve)
{
    return {{{from, curve.Evaluate(from)}, {from + length, 0}}};
}

}  // namespace

void TrapTeleport::Describe(Fields<TrapTeleport>& fields)
{
    fields.Inherit<Trap>();
    fields.Add("cooldown", &TrapTeleport::cooldown);
    fields.Add("gridShadingConfig", &TrapTeleport::gridShadingConfig);
    fields.Add("checkLayerMask", &TrapTeleport::checkLayerMask);
    fields.Add("potentialTrigger", &TrapTeleport::potentialTrigger);
    fields.Add("teleportingTrigger", &TrapTeleport::teleportingTrigger);
}

void TrapTeleport::OnBegin()
{
    bool isAlone = true;
    // The first cabin of a pair to begin takes the other as its target. When the other begins, it
    // finds that target already set and leaves its own empty, so a tap runs one swap and not a
    // second one that undoes it.
    for (const Ref<TrapTeleport>& cabin : Scenes::FindAll<TrapTeleport>()) {
        if (cabin == this || cabin->_controlId != _controlId)
            continue;
        isAlone = false;
        if (!cabin->teleportTarget)
            teleportTarget = cabin;
    }
    if (isAlone)
        Log::Warning("{}: there is no other cabin on control {}", object().path(), _controlId);
}

void TrapTeleport::OnTapChanged(const MsgEvtTapChanged& data)
{
    // With a cooldown of 1, a tap accepted at 10 bars further ones up to and including 11. The
    // time is stamped even if both cabins turn out to be empty.
    if (teleportTarget && data.justPressed && Time::now() > lastTeleportTime + cooldown) {
        lastTeleportTime = Time::now();
        TeleportCharacters();
    }
}

void TrapTeleport::LaunchInputEffect()
{
    LaunchInputEffect(inputEffect(), false);
}

int TrapTeleport::inputEffect() const
{
    // The cabin without a target can see only its own list, which is why TeleportCharacters hands
    // its partner the effect worked out here.
    const bool isPartnerEmpty = !teleportTarget || teleportTarget->teleportingCharacters.empty();
    return teleportingCharacters.empty() && isPartnerEmpty ? kEmptyEffect : kSwapEffect;
}

void TrapTeleport::TeleportCharacters()
{
    // Both cabins must have fresh lists before either is checked, since each check reads the
    // other's stayers.
    TrapTeleport& partner = *teleportTarget;
    CreatePotentialCollisions();
    partner.CreatePotentialCollisions();
    // Each one that is kept back may be in the way of another.
    for (bool isSettled = false; !isSettled;) {
        // Both checks run in each pass. If the partner's check keeps someone back, a traveller
        // from here that had passed may now be blocked, so another pass follows. The loop ends
        // because each unsettled pass shortens a list of travellers.
        isSettled = CheckCollisions(partner);
        isSettled &= partner.CheckCollisions(*this);
    }
    // The lists are settled before anyone moves, so the second call does not carry back those whom
    // the first has just delivered.
    TeleportCharacters(partner);
    partner.TeleportCharacters(*this);
    LaunchInputEffect();
    partner.LaunchInputEffect(inputEffect(), false);
}

void TrapTeleport::CreatePotentialCollisions()
{
    teleportingCharacters.Clear();
    collisionCharacters.Clear();
    for (const Ref<Character>& character : teleportingTrigger->present())
        teleportingCharacters.Add(character);
    // Must follow the loop above: a creature in both triggers counts as a traveller, not as an
    // obstacle.
    for (const Ref<Character>& character : potentialTrigger->present())
        if (!teleportingCharacters.Contains(character))
            collisionCharacters.Add(character);
}

bool TrapTeleport::CheckCollisions(const TrapTeleport& cabinB)
{
    bool isClear = true;
    for (const Ref<Character>& character : teleportingCharacters.present()) {
        if (WouldLandOnSomeone(*character, cabinB)) {
            teleportingCharacters.Remove(character);
            collisionCharacters.Add(character);
            isClear = false;
        }
    }
    return isClear;
}

bool TrapTeleport::WouldLandOnSomeone(const Character& character, const TrapTeleport& cabinB) const
{
    const CapsuleCollider& capsule = *character.GetComponent<CapsuleCollider>();
    // The creature keeps its offset from the cabin: with cabins at x 0 and 10, one standing at 0.5
    // lands at 10.5.
    const Vec3 landing = character.position() + (cabinB.position() - position());
    const Vec3 bottom = landing + Vec3::Up() * capsule.radius();
    const auto touched =
        Physics::OverlapCapsule(bottom, bottom + Vec3::Up() * capsule.height(), capsule.radius(), checkLayerMask);
    // Only those who stay at the other cabin block a landing. Its travellers may be touched,
    // because they leave in the same swap.
    return std::any_of(touched.begin(), touched.end(), [&](const Collider* collider) {
        return cabinB.collisionCharacters.Contains(CharacterList::CharacterOf(*collider));
    });
}

void TrapTeleport::TeleportCharacters(const TrapTeleport& cabinB)
{
    const Vec3 leap = cabinB.position() - position();
    // The reverse of the leap, so a leap of (10, 0, 0) stores (-10, 0, 0, 0). It has to be set
    // before the loop, as ShadeArrival uses this config.
    gridShadingConfig.initialPosition = {-leap.x, -leap.y, -leap.z, 0};
    for (const Ref<Character>& character : teleportingCharacters.present()) {
        if (const auto snot = character.As<VirusSnot>())
            snot->shootConfig.extraDelay = kShotDelay;
        if (const auto trail = character->GetComponentInChildren<ZupletTrail>())
            trail->ResetTrail();
        character->object().SetPosition(character->position() + leap);
        character->pathFinder()->StopWalking();
        ShadeArrival(*character);
    }
}

void TrapTeleport::ShadeArrival(Character& character) const
{
    GridShadingController& shading = *character.gridShadingController;
    const bool isGlowing = character.isVirus() && shading.animating && character.states->IsInState<Stunned>();
    // A stun glow is carried over only if more of it is left than the cabin's shading lasts. With
    // a loop time of 5 and T at 2, 3 are left, which outlasts a cabin loop of 1; with T at 4.5 the
    // cabin's shading takes over.
    if (isGlowing && gridShadingConfig.loopTime < shading.currConfig.loopTime - shading.T)
        TeleportStunedVirus(character);
    else
        shading.Shade(gridShadingConfig, 0);
}

void TrapTeleport::TeleportStunedVirus(Character& virus) const
{
    GridShadingController& shading = *virus.gridShadingController;
    const GridShadingConfig& stunned = shading.stunnedConfig;
    // Both values are fractions of the stun's loop. With a loop time of 5 and T at 2, progress is
    // 0.4 and one second is 0.2, so the `_b` curves fade out between 0.4 and 0.6 while the others
    // build up again from 0.4.
    const float progress = shading.T / stunned.loopTime;
    const float oneSecond = 1 / stunned.loopTime;

    GridShadingConfig config = stunned.Clone(false);
    config.doubleShading = true;
    config.initialPosition = gridShadingConfig.initialPosition;
    config.gridCurve = ResumedAt(progress, stunned.gridCurve);
    config.colorCurve = ResumedAt(progress, stunned.colorCurve);
    config.alphaCurve = ResumedAt(progress, stunned.alphaCurve);
    config.gridCurve_b = FadedFrom(progress, oneSecond, stunned.gridCurve);
    config.colorCurve_b = FadedFrom(progress, oneSecond, stunned.colorCurve);
    config.alphaCurve_b = FadedFrom(progress, oneSecond, stunned.alphaCurve);
    // Starts at the current T and not at 0, because the curves built above begin at that progress.
    shading.Shade(config, shading.T);
}
