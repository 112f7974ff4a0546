/*
 * Carries a creature through a ride on an elevator: it boards once it has stopped falling, and it
 * hops off at a rail link that offers it a way point. `Init` subscribes to the elevator's arrivals
 * and to the creature's state changes, and `OnFrame` also tests for a landing between these
 * events. Both routes end in `LandZuplet`, which relies on `ZupletCanLand` having just returned
 * true.
 */
#include "creatures/ElevatorTrapBehaviour.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Dancing.h"
#include "creatures/states/Falling.h"
#include "creatures/states/Ouching.h"
#include "engine/physics/RigidBody.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/TrapElevator.h"

namespace {

constexpr float kHopTime = 1;
constexpr float kHopBeyondWayPoint = 1;

}  // namespace

void ElevatorTrapBehaviour::Init(Character& rider, Trap& trapController, Ref<GameState> gameState)
{
    TrapBehaviour::Init(rider, trapController, gameState);
    // Empty for any other kind of trap. The rider is still counted by the base class, but nothing
    // is subscribed and no boarding starts.
    _elevatorController = _trapController.As<TrapElevator>();
    if (!_elevatorController)
        return;
    _elevatorController->onReachedRailLinkEvent.Subscribe(this, &ElevatorTrapBehaviour::OnElevatorEntersRaillink);
    rider.states->onStateChangedEvent.Subscribe(this, &ElevatorTrapBehaviour::OnCharacterChangedState);
    StartRoutine(CoBoard());
}

Routine ElevatorTrapBehaviour::CoBoard()
{
    co_await While([this] { return character->states->IsInState<Falling>(); });
    // Flattening keeps the creature upright: a path direction of (0.6, 0.8, 0) becomes (0.6, 0,
    // 0).
    if (character->states->IsInState<Dancing>())
        character->_rotInterpolator->InterpolateToDir(character->_pathFinder->_currDir.WithY(0));
    _elevatorController->OnCharacterStayOnElevator(*character);
}

void ElevatorTrapBehaviour::OnFrame()
{
    if (_elevatorController && ZupletCanLand())
        LandZuplet();
}

bool ElevatorTrapBehaviour::ZupletCanLand() const
{
    const Ref<RailLink> stop = _elevatorController->nearestRailLink();
    if (!stop || !stop->GetBestWayPoint(*character))
        return false;
    // The distances along the three axes are added up: a gap of (0.1, 0.2, 0.05) counts as 0.35
    // and is within a threshold of 0.4.
    const Vec3 gap = Abs(_elevatorController->elevatorPlatform->position() - stop->position());
    const bool hasArrived = gap.x + gap.y + gap.z <= _elevatorController->_landDistThreshold;
    return (hasArrived && character->states->IsInState<Dancing>()) || !stop->IsOneWay();
}

void ElevatorTrapBehaviour::LandZuplet()
{
    const Vec3 landing = _elevatorController->nearestRailLink()->GetBestWayPoint(*character)->position();
    const Vec3 onwards = (landing - character->position()).normalized();
    // Aims past the way point: from (0, 0, 0) to a landing at (4, 0, 0) the target is (5, 0, 0),
    // reached in one second. The current state may answer the jump in its own way.
    character->currentState().jumpTo(landing + onwards * kHopBeyondWayPoint, kHopTime);
}

void ElevatorTrapBehaviour::OnElevatorEntersRaillink(Ref<RailLink> railLink)
{
    // Comes first because the direction to the way point is measured from here.
    character->object().SetPosition(_elevatorController->elevatorPlatform->position());
    const Ref<WayPoint> landing = railLink->GetBestWayPoint(*character);
    if (landing && ZupletCanLand() &&
        Dot((landing->position() - character->position()).xz(), character->object().forward().xz()) > 0)
        LandZuplet();
}

void ElevatorTrapBehaviour::OnCharacterChangedState(Ref<CharacterState> /*previous*/, Ref<CharacterState> state)
{
    // Any state other than `Ouching` lifts the block again.
    _elevatorController->_blocked = static_cast<bool>(state.As<Ouching>());
    if (_elevatorController->_blocked)
        _elevatorController->elevatorPlatform->GetComponent<RigidBody>()->SetVelocity({});
}

void ElevatorTrapBehaviour::OnDestroyed()
{
    TrapBehaviour::OnDestroyed();
    if (_elevatorController)
        _elevatorController->OnCharacterExitsElevator(*character);
    character->_rigidBody->SetFreeze(Freeze::Rotation);
}
