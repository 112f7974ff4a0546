/*
 * Listens to the floor detector and the path finder while active, and turns their reports into
 * calls on the current CharacterState, such as jump, walk or die. A change of platform swaps one
 * trap behaviour for another, and a new target waypoint swaps the spring that the creature has
 * reserved. Waypoints can also send it along an arrow's path, into a teleport or back from a trap.
 * The path finder must be set before activation, as it is used without a check.
 */
#include "creatures/Character.h"

#include "creatures/CharacterStates.h"
#include "creatures/ElevatorTrapBehaviour.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/paths/SpringWayPoint.h"
#include "creatures/sensors/CharacterDetector.h"
#include "creatures/sensors/FloorDetector.h"
#include "creatures/sensors/ObstacleDetector.h"
#include "creatures/visuals/CharacterFX.h"
#include "creatures/visuals/ZupletShadowProjector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "traps/flow/TrapArrow.h"
#include "traps/launchers/TrapLauncherSpring.h"
#include "traps/teleports/TeleportController.h"

void Character::Describe(Fields<Character>& fields)
{
    fields.Add("ouchLandingTime", &Character::ouchLandingTime);
    fields.Add("ouchLandingDistance", &Character::ouchLandingDistance);
    fields.Add("_animatorWrapper", &Character::_animatorWrapper);
    fields.Add("_pathFinder", &Character::_pathFinder);
    fields.Add("_rigidBody", &Character::_rigidBody);
    fields.Add("_floorDetector", &Character::_floorDetector);
    fields.Add("_characterDetector", &Character::_characterDetector);
    fields.Add("_obstacleDetector", &Character::_obstacleDetector);
    fields.Add("_rotInterpolator", &Character::_rotInterpolator);
    fields.Add("_characterFX", &Character::_characterFX);
    fields.Add("_onDeathShake", &Character::_onDeathShake);
    fields.Add("states", &Character::states);
    fields.Add("gridShadingController", &Character::gridShadingController);
    fields.Add("minDistanceToSomeoneInFront", &Character::minDistanceToSomeoneInFront);
    fields.Add("minDistanceToSomeoneBehind", &Character::minDistanceToSomeoneBehind);
    fields.Add("minDistanceToSomeoneBellow", &Character::minDistanceToSomeoneBellow);
    fields.Add("bounciness", &Character::bounciness);
    fields.Add("zupletShadowProjector", &Character::zupletShadowProjector);
    fields.Add("indicatorUI", &Character::indicatorUI);
}

void Character::Init(Ref<GameState> state)
{
    gameState = state;
    if (gridShadingController)
        gridShadingController->Init();
    hatCollider = GetComponentInChildren<HatCollider>();
}

void Character::OnActivate()
{
    // The floor detector is optional. Without one, IsTouchingGround() here is true for good, so
    // neither falling nor bouncing in OnFrame happens.
    if (_floorDetector) {
        _floorDetector->onFloorLosedEvent.Subscribe(this, &Character::OnFloorLost);
        _floorDetector->onFloorLosedForceEvent.Subscribe(this, &Character::OnFloorLostForce);
        _floorDetector->onFloorRecoveredEvent.Subscribe(this, &Character::OnFloorRecovererd);
        _floorDetector->onPlatformTypeChangedEvent.Subscribe(this, &Character::OnPlatformTypeChanged);
    }
    _pathFinder->onWayPointReachedEvent.Subscribe(this, &Character::OnWayPointReached);
    _pathFinder->onWayPointTargetSetEvent.Subscribe(this, &Character::OnWayPointTargetSet);
    _pathFinder->onWayClearedEvent.Subscribe(this, &Character::ReleaseSpring);
}

void Character::OnDeactivate()
{
    if (_floorDetector) {
        _floorDetector->onFloorLosedEvent.UnsubscribeAll(this);
        _floorDetector->onFloorLosedForceEvent.UnsubscribeAll(this);
        _floorDetector->onFloorRecoveredEvent.UnsubscribeAll(this);
        _floorDetector->onPlatformTypeChangedEvent.UnsubscribeAll(this);
    }
    _pathFinder->onWayPointReachedEvent.UnsubscribeAll(this);
    _pathFinder->onWayPointTargetSetEvent.UnsubscribeAll(this);
    _pathFinder->onWayClearedEvent.UnsubscribeAll(this);
    _animatorWrapper->UnsusbcribeToAnyEvent();
    // An inactive creature must not keep a spring reserved, or the others would find it taken.
    ReleaseSpring();
}

CharacterState& Character::currentState() const
{
    return *states->currentState;
}

void Character::OnFrame()
{
    // The rest is for the air only. It also keeps the next line from using a missing floor
    // detector, as a creature without one returns here.
    if (IsTouchingGround())
        return;
    // Moves along with the creature during the fall, while posBeginFloorLost keeps the place where
    // it began, so the two together give the height fallen.
    _floorDetector->actualPosFloorLost = position();
    if (!bInFan && isObstacleFront())
        ChangeDirection();
}

void Character::OnAppearingPipeExit()
{
    currentState().walk();
}

Ref<Collider> Character::bodyCollider() const
{
    if (!_bodyCollider)
        _bodyCollider = GetComponent<Collider>();
    return _bodyCollider;
}

bool Character::IsTouchingGround() const
{
    // No detector counts as having a floor.
    return !_floorDetector || _floorDetector->_hasFloor;
}

void Character::OnFloorLost()
{
    currentState().floorLost();
    _animatorWrapper->SetBool(HashZuplets::_hashHasFloor, false);
    _floorDetector->posBeginFloorLost = position();
}

void Character::OnFloorLostForce()
{
    // A fixed hop, 2 forward and 5 up in the creature's own axes, in place of the plain fall that
    // OnFloorLost starts.
    currentState().jump(object().forward() * 2 + object().up() * 5);
}

void Character::OnFloorRecovererd()
{
    // A deadly floor ends it here: the state never hears of a recovered floor, and the animator's
    // floor flag stays off.
    if (!_floorDetector->FloorIsWalkable()) {
        OnNonWalkableFloorDeath(0);
        return;
    }
    currentState().floorRecovered();
    _animatorWrapper->SetBool(HashZuplets::_hashHasFloor, true);
    // Back on the floor, the count of hops off one head starts afresh.
    numOuchingsOnSameZuplet = 0;
    lastCharacterBellow = nullptr;
}

void Character::OnCharacterBellow(Character& characterBellow)
{
    // If something keeps it from getting past, it tries the other side.
    if (numOuchingsOnSameZuplet > 1)
        ChangeDirection();

    // The height is taken out before normalizing, so the landing point lies ouchLandingDistance
    // beyond the other creature, measured flat. With the default of 1, a walker heading along x
    // aims one unit past it on x.
    const Vec3 onwards = _pathFinder->_currDir.WithY(0).normalized();
    currentState().jumpTo(characterBellow.position() + onwards * ouchLandingDistance, ouchLandingTime);
    // Only a creature that stands on something reacts. One that is itself in the air keeps its own
    // state.
    if (characterBellow.IsTouchingGround())
        characterBellow.currentState().ouch();

    // On a fresh count, the first landing leaves 1 and the second 2, so the third one on the same
    // head turns the creature round before it hops. The first landing ever has no last creature
    // and counts as the same one.
    const bool isAnother = lastCharacterBellow && lastCharacterBellow != &characterBellow;
    numOuchingsOnSameZuplet = isAnother ? 0 : numOuchingsOnSameZuplet + 1;
    lastCharacterBellow = characterBellow;
}

void Character::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer)
{
    // Idles before its sensors and colliders are changed, so the state it leaves still finds them
    // as they were.
    currentState().idle();
    // Waypoints reached from now on must not start an arrow, a teleport or a retreat.
    _pathFinder->onWayPointReachedEvent.Unsubscribe(this, &Character::OnWayPointReached);
    ReleaseSpring();

    if (_floorDetector)
        _floorDetector->SetEnabled(false);
    _rigidBody->SetKinematic(makeItKinematic);
    for (const Ref<Collider>& collider : GetComponents<Collider>())
        collider->SetEnabled(enableCollisions);

    // The ghost layer matters only while the colliders stay on. The hat goes with the change of
    // layer, as its collider sits on an object of its own.
    if (enableCollisions && bChangeLayer) {
        object().SetLayer(Layers::Index("CharacterGhost"));
        if (hatCollider)
            hatCollider->object().SetActive(false);
    }
}

void Character::OnDeath()
{
    RemoveTrapBehaviour();
    object().SetActive(false);
}

void Character::OnCrushed(float timeToShadeOut)
{
    // The body stays dynamic and solid, so a crushed creature still rests on the ground while it
    // shades out.
    currentState().die({.animTriggerHash = HashZuplets::_hashCrushedFloor,
                        .timeToShadeOut = timeToShadeOut,
                        .makeItKinematic = false,
                        .enableCollisions = true});
}

void Character::OnFallingDead(float timeToShadeOut)
{
    currentState().die(
        {.animTriggerHash = HashZuplets::_hashFallingDead, .timeToShadeOut = timeToShadeOut, .makeItKinematic = false});
}

void Character::OnOuchingDead(float timeToShadeOut)
{
    currentState().die({HashZuplets::_hashOuch, timeToShadeOut});
}

void Character::OnDrawn(float timeToShadeOut)
{
    currentState().die({HashZuplets::_HashDrawnDead, timeToShadeOut});
}

void Character::OnNonWalkableFloorDeath(float timeToShadeOut)
{
    currentState().die({HashZuplets::_hashNonWalkableFloor, timeToShadeOut});
}

void Character::OnDeathByProjectile(float timeToShadeOut)
{
    currentState().die({HashZuplets::_hashBeingEaten, timeToShadeOut});
}

void Character::OnPlatformTypeChanged(PlatformType platformType, Ref<Platform> platform)
{
    // Leaving comes first because it reads the old type and platform, which the next two lines
    // overwrite.
    LeavePlatform();
    _currentPlatformType = platformType;
    _currPlatform = platform;
    EnterPlatform();
}

void Character::LeavePlatform()
{
    RemoveTrapBehaviour();
    if (_currentPlatformType != PlatformType::Spring)
        return;
    if (const auto spring = _currPlatform.As<TrapLauncherSpring>())
        spring->CharacterExited(*this);
    // Only a spring needs this. The other kinds work through a trap behaviour, which has been
    // removed above.
    currentState().walk();
}

void Character::EnterPlatform()
{
    // Platforms that are not traps need nothing on entry.
    const Ref<Trap> trap = _currPlatform.As<Trap>();
    if (!trap)
        return;
    switch (_currentPlatformType) {
    // A spring keeps track of its passengers itself, so it gets a call instead of a behaviour on
    // the creature, and LeavePlatform makes the matching call.
    case PlatformType::Spring:
        if (const auto spring = trap.As<TrapLauncherSpring>())
            spring->CharacterEntered(*this);
        break;
    case PlatformType::Elevator: return AddTrapBehaviour<ElevatorTrapBehaviour>(*trap);
    case PlatformType::Door: return AddTrapBehaviour<DoorTrapBehaviour>(*trap);
    case PlatformType::Arrow: return AddTrapBehaviour<ArrowTrapBehaviour>(*trap);
    case PlatformType::Teleport: return AddTrapBehaviour<TeleportTrapBehaviour>(*trap);
    case PlatformType::ConveyorBelt: return AddTrapBehaviour<ConveyorBeltTrapBehaviour>(*trap);
    case PlatformType::ElasticBed: return AddTrapBehaviour<ElasticBedTrapBehavior>(*trap);
    default: break;
    }
}

template <class T>
void Character::AddTrapBehaviour(Trap& trapController)
{
    // There is room for one behaviour at a time. OnPlatformTypeChanged has removed the last one
    // through LeavePlatform before this runs.
    _trapBehaviour = object().AddComponent<T>();
    _trapBehaviour->Init(*this, trapController, gameState);
}

void Character::RemoveTrapBehaviour()
{
    // The field is emptied before the component is destroyed, so nothing can reach the old
    // behaviour through it.
    Destroy(Ref<Component>(std::exchange(_trapBehaviour, nullptr)));
}

void Character::OnWayPointTargetSet(SceneObject& /*zupletObj*/, WayPoint& /*srcWP*/, WayPoint& targetWP)
{
    _rigidBody->SetFreeze(Freeze::Rotation);
    // The old spring is given up before the new target is looked at, so a creature holds one
    // reservation at most.
    ReleaseSpring();
    // Null for a target that is not a spring, which leaves the creature without a reservation.
    reservedSpring = dynamic_cast<SpringWayPoint*>(&targetWP);
    if (reservedSpring)
        reservedSpring->take(this);
}

void Character::ReleaseSpring()
{
    // Emptying the field first makes repeated calls harmless. That matters because a new target, a
    // cleared way, removal and deactivation all end up here.
    const Ref<SpringWayPoint> spring = std::exchange(reservedSpring, nullptr);
    // The spring may have passed to another creature meanwhile, whose reservation must stand.
    if (spring && spring->character == this)
        spring->release();
}

void Character::OnWayPointReached(WayPoint& wayPoint)
{
    // A spring waypoint needs nothing here: moving on to the next target has released it.
    switch (wayPoint._type) {
    case WayPoint::Type::Arrow: return FollowArrow(wayPoint);
    case WayPoint::Type::Teleport: return EnterTeleportCabin(wayPoint);
    case WayPoint::Type::OccupyAsk: return AskToPass(wayPoint);
    default: break;
    }
}

void Character::FollowArrow(WayPoint& wayPoint)
{
    const auto arrow = wayPoint.GetComponentInParents<TrapArrow>();
    // Joins a path of two points, from this one to the one the arrow now points at. An arrow
    // without an active connection leaves the route as it was.
    if (arrow && arrow->activeConnectedWaypoint)
        _pathFinder->JoinPath({wayPoint, arrow->activeConnectedWaypoint}, arrow->activeConnectedWaypoint);
}

void Character::EnterTeleportCabin(const WayPoint& wayPoint)
{
    constexpr float kSecondsInside = 1;

    // Kept in a field because OnTeleportEject needs it later to unsubscribe.
    _teleportController = wayPoint.GetComponentInParents<TeleportController>();
    if (!_teleportController)
        return;
    const Ref<WayPoint> exit = _teleportController->exitWayPoint();
    // A pipe without a partner, which has said so in the log.
    if (!exit)
        return;
    // Turns to face the cabin, with the height ignored so that the creature stays upright.
    _rotInterpolator->InterpolateToDir((_teleportController->position() - position()).WithY(0));
    currentState().enterTeleport(exit->position(), exit->rotation(), 0, nullptr);
    // Unsubscribing first keeps it to one subscription if the creature enters again before it was
    // ejected. Subscribing before Occupy means that no eject can come too early to be heard.
    _teleportController->onEjectDelegateEvent.Unsubscribe(this, &Character::OnTeleportEject);
    _teleportController->onEjectDelegateEvent.Subscribe(this, &Character::OnTeleportEject);
    _teleportController->Occupy(object(), kSecondsInside);
}

void Character::OnTeleportEject(Ref<SceneObject> obj)
{
    Log::Info("Eject Teleport");
    // The event reaches every creature subscribed to this teleport, so each one waits for its own
    // object.
    if (obj != &object())
        return;
    _teleportController->onEjectDelegateEvent.Unsubscribe(this, &Character::OnTeleportEject);
    states->doExitTeleport();
}

void Character::AskToPass(WayPoint& wayPoint)
{
    const auto trap = wayPoint.GetComponentInParents<Trap>();
    if (!trap || trap->shouldTurnArround())
        return;
    // Whoever is leaving the trap, or only passing by, carries on.
    const Vec3 toTrap = (trap->position() - wayPoint.position()).WithY(0);
    // Walking within 80 degrees of the direction to the trap counts as going in. At 30 degrees the
    // creature retreats, at 150 it is on its way out and carries on.
    if (Angle(toTrap, _pathFinder->_currDir.WithY(0)) < 80)
        _pathFinder->RetreatFrom(wayPoint);
}

void Character::ShadeExit(const GridShadingConfig& gridShadingConfig)
{
    gridShadingController->Shade(gridShadingConfig, 0);
}

bool Character::isObstacleFront() const
{
    return !_obstacleDetector->getObstaclesInFront(_pathFinder->_currDir, IsTouchingGround()).empty();
}

bool Character::isObstacleBack() const
{
    // The detector is given the direction reversed, so that it looks along the way back.
    return !_obstacleDetector->getObstaclesBehind(-_pathFinder->_currDir, IsTouchingGround()).empty();
}

bool Character::isSomethingFrontPath() const
{
    return _characterDetector->IsSomeoneFrontPath(minDistanceToSomeoneInFront);
}

bool Character::isSomethingBackPath() const
{
    return _characterDetector->IsSomeoneBackPath(minDistanceToSomeoneBehind);
}

bool Character::isOnRide() const
{
    return _currentPlatformType == PlatformType::Elevator || _currentPlatformType == PlatformType::ConveyorBelt;
}

void Character::ChangeDirection()
{
    _pathFinder->turnArround();
    const Vec3 velocity = _rigidBody->velocity();
    // Reverses and damps the flat part and keeps the vertical one, so a bounce does not disturb
    // the fall. With a bounciness of 0.5, a velocity of (4, -3, 0) becomes (-2, -3, 0).
    _rigidBody->SetVelocity((velocity * -bounciness).WithY(velocity.y));
    onChangeDirection(*this);
}

void Character::makeJump(Vec3 velocity)
{
    // Walking stops first, because a path velocity that is not zero replaces the body's own in
    // CharacterState::OnPhysicsStep.
    _pathFinder->StopWalking();
    _rigidBody->SetVelocity(velocity);
    _pathFinder->lookIn(velocity.WithY(0));
}

void Character::OrientateToCameraOnPath()
{
    constexpr float kSideOn = 85;

    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    const Vec3 toCamera = (camera->position() - position()).WithY(0);
    const Vec3 walkDirection = _pathFinder->_currDir.WithY(0);
    // A dot product of zero or more means that the creature faces the camera or stands side-on
    // already.
    if (Dot(toCamera, walkDirection) >= 0)
        return;
    const Vec3 left = Quat::Euler(0, -kSideOn, 0) * walkDirection;
    const Vec3 right = Quat::Euler(0, kSideOn, 0) * walkDirection;
    // Takes the side nearer to the camera. If the camera is 120 degrees to the right of the walk,
    // right is 35 degrees off it and left 155, so it turns right. Only the body turns; the walking
    // direction stays.
    _rotInterpolator->InterpolateToDir(Angle(left, toCamera) < Angle(right, toCamera) ? left : right);
}

void Character::OnExitTubeLand()
{
    // No landing effect while the animator still has the creature falling.
    if (!_animatorWrapper->GetBool(HashZuplets::_hashFalling))
        MainSystem::effectsManager()->LaunchEffect("Ploof", {.transform = object()});
}

void Character::ShakeCamera(const Shake::TShakeParams& parameters)
{
    if (const Ref<Camera> camera = Camera::main()) {
        if (const auto shake = camera->GetComponent<Shake>())
            shake->DoShake(parameters, 0);
    }
}
