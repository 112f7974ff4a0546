/*
 * Runs a virus that aims and spits from a fixed place. Its two sight volumes report Zuplets, and
 * each report goes to the current state, which decides what to do with it. The shooting animation
 * then comes back through the effects' delegate to Shoot, which launches a pooled projectile.
 * Frames retire spent projectiles; late frames turn the virus with its platform and then
 * straighten the volumes. Init has to come first, as it makes the pool, the range and the
 * subscriptions.
 */
#include "creatures/virus/snot/VirusSnot.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/snot/SnotProjectile.h"
#include "creatures/virus/snot/VirusSnotStates.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "traps/rotators/TrapGyroHorizontal.h"

namespace {
constexpr int kPooledSnots = 10;
constexpr Vec3 worldXZDirections[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
}  // namespace

void VirusSnot::ShootConfig::Describe(Fields<ShootConfig>& fields)
{
    fields.Add("projectileOffset", &ShootConfig::projectileOffset);
    fields.Add("projectileDir", &ShootConfig::projectileDir);
    fields.Add("projectileVelocity", &ShootConfig::projectileVelocity);
    fields.Add("extraDelay", &ShootConfig::extraDelay);
}

void VirusSnot::Describe(Fields<VirusSnot>& fields)
{
    fields.Inherit<VirusPS4>();
    fields.Add("alertZupletDetector", &VirusSnot::alertZupletDetector);
    fields.Add("shootZupletDetector", &VirusSnot::shootZupletDetector);
    fields.Add("snotTemplate", &VirusSnot::snotTemplate);
    fields.Add("shootConfig", &VirusSnot::shootConfig);
}

void VirusSnot::Init(Ref<GameState> state)
{
    VirusPS4::Init(state);
    states->doIdle();

    // The effects carry the cue for the shot, so the wrong type stops Init here with the object's
    // path, before the pool exists.
    const Ref<VirusSnotFX> effects = _characterFX.As<VirusSnotFX>();
    if (!effects)
        throw std::runtime_error(fmt::format("{}: a snot virus's effects must be a VirusSnotFX", object().path()));
    effects->onShootDelegate.Subscribe(this, &VirusSnot::Shoot);
    _animatorWrapper->SetBool(HashZuplets::_hashIsInPathPlattform, true);

    // The pool's object is a sibling of the virus and not a child, so the virus's turning does not
    // move it.
    snotPool.emplace(snotTemplate, kPooledSnots, SceneObject::Create("VirusSnotProjectilePool", object().parent()));
    const BoxCollider& range = *shootZupletDetector->GetComponent<BoxCollider>();
    // The range is the far end of the shoot volume along its own z axis: a centre at 3 and a size
    // of 8 give 3 + 4 = 7.
    projDistToExplode = range.center().z + range.size().z / 2;

    alertZupletDetector->onZupletDetectedEvent.Subscribe(this, &VirusSnot::OnZupletDetectedByAlertTrigger);
    shootZupletDetector->onZupletDetectedEvent.Subscribe(this, &VirusSnot::OnZupletDetectedByShootTrigger);
}

void VirusSnot::OnZupletDetectedByEatTrigger(ZupletPS4& zuplet)
{
    // True stands for a Zuplet that was touched and is swallowed; the shoot volume passes false.
    currentState().eat(zuplet, true);
}

void VirusSnot::OnZupletDetectedByAlertTrigger(ZupletPS4& zuplet)
{
    // This arrives in every physics step while the Zuplet is visible, so Alert, Shooting and the
    // event state override alert with an empty body and are not restarted.
    currentState().alert(zuplet);
}

void VirusSnot::OnZupletDetectedByShootTrigger(ZupletPS4& zuplet)
{
    currentState().eat(zuplet, false);
}

Vec3 VirusSnot::GetShootOrigin() const
{
    // Only the yaw counts, so a tilt of the virus does not move the mouth. Turned by 180 degrees,
    // the default offset (0, 0.3, 0.5) becomes (0, 0.3, -0.5).
    return position() + yaw() * shootConfig.projectileOffset;
}

Vec3 VirusSnot::GetShootForce() const
{
    // The direction is normalised, so its length has no effect on the shot. The default (0, 0.3,
    // 0.7) has a length of about 0.76 and gives, times 20, an impulse of about (0, 7.9, 18.4).
    return yaw() * shootConfig.projectileDir.normalized() * shootConfig.projectileVelocity;
}

void VirusSnot::Shoot()
{
    // The pool may hand out one that has burst in this very frame.
    RetireSpentSnots();

    const Ref<SceneObject> snot = snotPool->GetItem();
    RigidBody& body = *snot->GetComponent<RigidBody>();
    snot->SetPose(GetShootOrigin(), yaw());
    // The shooter is set before activation, so that the obstacle detector can tell the virus apart
    // from the first contact on.
    snot->GetComponentInChildren<SnotObstacleDetector>(Search::All)->virusPS4 = this;
    // A reused body may still have the speed of its last flight, which would add to the new
    // impulse.
    body.SetVelocity({});
    snot->SetActive(true);
    // This is an impulse and not a speed: the heavier the body, the slower it flies.
    body.AddImpulse(GetShootForce());
    snotsLaunched.push_back({snot, snot->position()});
}

void VirusSnot::OnFrame()
{
    VirusPS4::OnFrame();
    RetireSpentSnots();
    // The floor at zero keeps the sum in Shooting from falling below its own delay.
    shootConfig.extraDelay = std::max(shootConfig.extraDelay - Time::delta(), 0.0f);
}

void VirusSnot::RetireSpentSnots()
{
    // The distance is measured along the ground from where the virus is now, not from originPos.
    // With a range of 7, a projectile 7 away is spent, however high it is.
    for (const Snot& snot : snotsLaunched)
        if (Distance(snot.snotTransform->position().xz(), position().xz()) >= projDistToExplode)
            snot.snotTransform->SetActive(false);
    // This also drops projectiles that a detector has burst. They must be gone before the pool
    // hands them out again, or the same object would be listed twice.
    std::erase_if(snotsLaunched, [](const Snot& snot) { return !snot.snotTransform->activeSelf(); });
}

void VirusSnot::OnLateFrame()
{
    // The order matters: the volumes are aligned to the direction that the virus has after this
    // turn.
    TurnWithPlatform();
    AlignSight();
}

void VirusSnot::TurnWithPlatform()
{
    const auto turntable = _currPlatform.As<TrapGyroHorizontal>();
    const auto event = states->currentState.As<VirusSnotEventState>();
    // The virus takes over the platform's whole rotation. During its event it faces the camera
    // instead, until bRotManipulated is cleared.
    if (turntable && !(event && event->bRotManipulated))
        object().SetRotation(turntable->body->rotation());
}

void VirusSnot::AlignSight()
{
    const Vec3 facing = object().forward();
    // The largest dot product marks the nearest axis: facing (0.6, 0, 0.8) scores 0.8 on +z and
    // 0.6 on +x, so +z wins. On a tie the axis listed first is taken.
    const Vec3 axis = std::ranges::max(worldXZDirections, {}, [facing](Vec3 each) { return Dot(each, facing); });
    alertZupletDetector->object().SetRotation(Quat::LookRotation(axis));
    shootZupletDetector->object().SetRotation(Quat::LookRotation(axis));
}

void VirusSnot::SetWatching(bool watching)
{
    alertZupletDetector->object().SetActive(watching);
    shootZupletDetector->object().SetActive(watching);
}

void VirusSnot::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer)
{
    VirusPS4::OnGoingToBeRemoved(makeItKinematic, enableCollisions, bChangeLayer);
    // A virus that is being removed must not report Zuplets any more.
    SetWatching(false);
}

void VirusSnot::JumpToCam()
{
    Log::Info("Jump SNOT");
}

void VirusSnotFX::Describe(Fields<VirusSnotFX>& fields)
{
    fields.Inherit<VirusFX>();
    fields.Operation("Shoot", &VirusSnotFX::Shoot);
}
