/*
 * Walks a character along the waypoint network, one stretch between two linked waypoints at a
 * time. Each update sets a velocity and reports whether the walker is busy; without a stretch it
 * first joins the nearest segment. On a stretch it goes forward, turns back when the front is
 * blocked, or sleeps when both sides are. Reaching the target picks the next branch, and SetWay
 * then stores the new ends and may start the turn animation, which holds all walking until it is
 * over.
 */
#include "creatures/paths/PathFinder.h"

#include "creatures/Character.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathManager.h"
#include "creatures/sensors/CharacterDetector.h"
#include "creatures/visuals/CharacterFX.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "traps/volumes/TubeStart.h"

namespace {

constexpr float kTolerance = 0.001f;
constexpr std::int32_t turnStateHash = NameHash("Turn180");

const std::string& PieceName(const WayPoint& wayPoint)
{
    const Ref<SceneObject> piece = wayPoint.object().parent();
    return piece ? piece->name() : wayPoint.name();
}

}  // namespace

void PathFinder::Describe(Fields<PathFinder>& fields)
{
    fields.Add("character", &PathFinder::character);
    fields.Add("_traslationSpeed", &PathFinder::_traslationSpeed);
    fields.Add("_additionalSpeed", &PathFinder::_additionalSpeed);
    fields.Add("_movementLayerMask", &PathFinder::_movementLayerMask);
    fields.Add("walkOverWayPointType", &PathFinder::walkOverWayPointType);
    fields.Add("sleepMin", &PathFinder::sleepMin);
    fields.Add("sleepMax", &PathFinder::sleepMax);
    fields.Add("K", &PathFinder::K);
    fields.Add("_traceState", &PathFinder::_traceState);
    fields.Add("_tracePathFinding", &PathFinder::_tracePathFinding);
}

void PathFinder::OnBegin()
{
    // The duration comes from the animation, so Turn runs while CoTurn180 is waiting.
    character->_characterFX->onTurnAnimationEvent.Subscribe(this, &PathFinder::Turn);
}

PathManager& PathFinder::network()
{
    if (!pathManager)
        pathManager = Scenes::Find<PathManager>();
    return *pathManager;
}

bool PathFinder::update()
{
    Trace("FRAME START ::::::::::::::::::::::::::::::::::::::::::::");
    const bool moving = Step();
    Trace("END OF FRAME ::::::::::::::::::::::::::::::::::::::::::::");
    return moving;
}

bool PathFinder::Step()
{
    // Cleared first, so that any branch below that sets no velocity leaves the walker standing.
    velocity = {};
    const bool canMove = Traced("canMove:", character->IsTouchingGround());
    const bool hasWay = Traced("hasWay:", _targetWayPoint && _srcWayPoint);
    if (bStopMoving)
        return false;
    // Counts as moving although the velocity is zero. The way must not be followed before
    // CoTurn180 clears the flag.
    if (turning)
        return true;
    if (!canMove || Time::now() <= last + sleep)
        return false;
    if (hasWay)
        return FollowWay();

    Trace("JoinPath:");
    JoinPath();
    return true;
}

bool PathFinder::FollowWay()
{
    const Vec3 source = GetSurfacePoint(_srcWayPoint->position());
    const Vec3 target = GetSurfacePoint(_targetWayPoint->position());
    _currDir = (target - source).normalized();

    // Kept in a field because BackToSrcWayPoint reads it to decide on the turn animation.
    isObstacleFront = character->isObstacleFront();
    const bool isTargetActive = Traced("isTargetActive:", _targetWayPoint->isActive(character));
    const bool isSomebodyInFront = Traced("isSomebodyInFront:", character->isSomethingFrontPath());
    if (Traced("canMoveForward:", isTargetActive && !isSomebodyInFront && !isObstacleFront)) {
        Trace("MoveToTarget:");
        if (HasReachedTarget(source, target))
            OnTargetReached();
        else
            MoveToTarget();
        return true;
    }

    const bool isSomebodyBack = Traced("isSomebodyBehind:", character->isSomethingBackPath());
    if (!isSomebodyBack && !character->isObstacleBack()) {
        Trace("BackToSrcWayPoint:");
        BackToSrcWayPoint();
        return true;
    }

    Trace("doSleep:");
    // Step returns early until this time has passed, and then tests both sides again. The random
    // length keeps blocked walkers from all retrying together.
    doSleep(Random::Range(sleepMin, sleepMax));
    return false;
}

bool PathFinder::HasReachedTarget(Vec3 src, Vec3 target) const
{
    // The dot product catches overshoot. From (0,0) to (4,0), a walker at (5,0) has (-1,0)
    // remaining, which gives -4 and counts as reached; at (3,0) it gives 4 and walks on.
    const Vec2 remaining = (target - position()).xz();
    return Dot((target - src).xz(), remaining) < kTolerance || remaining.length() < kTolerance;
}

void PathFinder::MoveToTarget()
{
    const auto found = network().GetNearestWaySegmentAndPoint(position(), walkOverWayPointType, nearSegment);
    nearSegment = found.index;
    const Vec3 nearest = found.point;
    // The second term pulls a walker that has drifted off back to the path, more steeply with a
    // larger K. Only the direction is kept from the sum, so the pull never changes the pace: at
    // speed 2 and K 1, an offset of one unit sideways gives (2,0,1), scaled back to length 2.
    const Vec3 heading = _currDir * speed() + (nearest - position()).WithY(0) * K;
    velocity = heading.normalized() * speed();
    character->_rotInterpolator->InterpolateToDir(heading.WithY(0));
}

void PathFinder::OnTargetReached()
{
    // A copy, since SetWay and StopWalking replace the field before the event below is raised.
    const Ref<WayPoint> reached = _targetWayPoint;
    cameFrom = _srcWayPoint;
    if (!_srcWayPoint->isMobile && !reached->isMobile)
        velocity = {};

    // At an exit no next way is chosen and the ends stay as they are. Elsewhere the turn animation
    // is allowed only if the walker faces within 60 degrees of its walking direction.
    if (reached->_type != WayPoint::Type::Exit) {
        if (const auto next = ChooseBranch(*reached, _currDir))
            SetWay(reached, next, Dot(_currDir, object().forward()) > 0.5f);
        else
            StopWalking();
    }
    // Raised after the new way is set, so a way set by a listener replaces it.
    onWayPointReachedEvent(*reached);
}

Ref<WayPoint> PathFinder::ChooseBranch(const WayPoint& junction, Vec3 direction)
{
    return network().GetNextWayPoint(junction, direction, walkOverWayPointType, character, _tracePathFinding);
}

void PathFinder::JoinPath(WaySegment segment, Ref<WayPoint> targetWP)
{
    if (!segment) {
        const auto found = network().GetNearestWaySegmentAndPoint(position(), walkOverWayPointType, nearSegment);
        nearSegment = found.index;
        segment = found.segment;
    }
    // Without a segment the ends stay unset, and a later step tries to join again.
    if (!segment)
        return;
    if (_tracePathFinding)
        Log::Info("-----Joining path from position [{},{}]", position().x, position().z);

    if (!targetWP) {
        const Vec3 nearest = segment.NearestPoint(position());
        for (const Ref<WayPoint>& end : {segment.wp1, segment.wp2}) {
            if (Distance(nearest, end->position()) < kTolerance) {
                // Standing on an end, the walker has no stretch to cover. Both ends are set to
                // that waypoint and it counts as reached, so the next branch is chosen from the
                // way the walker faces.
                _srcWayPoint = _targetWayPoint = end;
                _currDir = object().forward();
                OnTargetReached();
                return;
            }
        }
        targetWP = ChooseEnd(segment);
    }
    SetJoinedWay(targetWP == segment.wp1 ? segment.wp2 : segment.wp1, targetWP);
}

Ref<WayPoint> PathFinder::ChooseEnd(const WaySegment& segment) const
{
    const auto& [wp1, wp2] = segment;
    // The tests go from strict to loose: an end it may walk on, then the direction of a one-way
    // link, and only then the end that it faces more.
    const bool canWalkTo1 = PathManager::IsWalkableBy(*wp1, walkOverWayPointType);
    if (canWalkTo1 != PathManager::IsWalkableBy(*wp2, walkOverWayPointType))
        return canWalkTo1 ? wp1 : wp2;
    if (wp1->LinksTo(wp2) != wp2->LinksTo(wp1))
        return wp1->LinksTo(wp2) ? wp2 : wp1;

    const Vec3 wayToWP2 = segment.GetAsVector();
    // Facing 30 degrees off the way to wp2 gives 150 for wp1 and 30 for wp2, so wp2 is chosen; a
    // tie also goes to wp2.
    const float angleWP1 = Angle(-wayToWP2, object().forward());
    const float angleWP2 = Angle(wayToWP2, object().forward());
    if (_tracePathFinding) {
        Log::Info("wayToWP1: {} wayToWP2: {}", ToString(-wayToWP2), ToString(wayToWP2));
        Log::Info("angleWP1: {} angleWP2: {}", angleWP1, angleWP2);
    }
    return angleWP1 < angleWP2 ? wp1 : wp2;
}

void PathFinder::SetJoinedWay(Ref<WayPoint> source, Ref<WayPoint> target)
{
    const Vec3 middle = (source->position() + target->position()) / 2;
    // With the source at 0, the target at 10 and the walker at 3, the product is -2 times 5, so
    // the source is nearer. Exactly halfway counts as nearer to the target.
    const bool isSourceNearer = Dot(position() - middle, target->position() - middle) < 0;
    const Ref<WayPoint> nearer = isSourceNearer ? source : target;

    const int forced = nearer->_forcedDirIdx;
    // A forced direction overrides the chosen target, and the nearer end becomes the source. An
    // index outside the links is ignored.
    if (nearer->_forceDirOnJoin && forced >= 0 && forced < std::ssize(nearer->_linkedWayPoints))
        SetWay(nearer, nearer->_linkedWayPoints[static_cast<std::size_t>(forced)], false);
    else
        SetWay(source, target, false);
}

// With a null end the current way is left untouched.
void PathFinder::SetWay(Ref<WayPoint> srcWayPoint, Ref<WayPoint> targetWayPoint, bool turnAnimation)
{
    if (!srcWayPoint) {
        Log::Error("[PathFinder::SetSourceWayPoint] Setting null waypoint as srcTarget");
        return;
    }
    if (!targetWayPoint) {
        Log::Error("Setting null waypoint as target.");
        return;
    }
    if (_traceState)
        Log::Info("Going from {} to {}", PieceName(*srcWayPoint), PieceName(*targetWayPoint));

    // The traffic is measured once a frame. With two steps in a frame, the old reading would turn it straight back.
    if (srcWayPoint == _targetWayPoint && targetWayPoint == _srcWayPoint)
        character->_characterDetector->SwapFrontAndBack();

    _srcWayPoint = srcWayPoint;
    _targetWayPoint = targetWayPoint;
    // Taken from where the walker stands, not from the source, since it may be off the line.
    const Vec3 direction = (targetWayPoint->position() - position()).WithY(0).normalized();
    // Compares with the old _currDir, so it must come before the assignment below. Only turns
    // beyond 120 degrees are animated: straight back gives -1, while a right-angled corner gives
    // 0.
    if (turnAnimation && !turning && Dot(_currDir.WithY(0), direction) < -0.5f)
        StartRoutine(CoTurn180());
    _currDir = direction;
    onWayPointTargetSetEvent(object(), *srcWayPoint, *targetWayPoint);
}

void PathFinder::BackToSrcWayPoint()
{
    // Swapping the ends also makes SetWay swap the front and back readings. The turn is animated
    // only for an obstacle, not for traffic or an inactive target.
    SetWay(_targetWayPoint, _srcWayPoint, isObstacleFront);
}

void PathFinder::RetreatFrom(WayPoint& reached)
{
    // A walker that joined the network right here came from nowhere.
    const Ref<WayPoint> back = cameFrom && cameFrom != &reached ? cameFrom : ChooseBranch(reached, -_currDir);
    if (back)
        SetWay(reached, back, false);
}

void PathFinder::StopWalking()
{
    // With both ends null, Step goes to JoinPath the next time it may move.
    _srcWayPoint = nullptr;
    _targetWayPoint = nullptr;
    onWayClearedEvent();
}

void PathFinder::turnArround()
{
    // Changes the facing but not the ends, so FollowWay derives _currDir from them again.
    _currDir = -_currDir;
    character->_rotInterpolator->InterpolateToDir(_currDir.WithY(0));
}

void PathFinder::lookIn(Vec3 direction)
{
    // A zero vector has no direction to turn to.
    if (direction.isZero())
        return;
    _currDir = direction.normalized();
    character->_rotInterpolator->InterpolateToDir(_currDir);
}

void PathFinder::doSleep(float time)
{
    // Replaces any sleep still running rather than adding to it.
    sleep = time;
    last = Time::now();
    character->_rotInterpolator->InterpolateToDir(_currDir.WithY(0));
}

void PathFinder::Spawn(const TubeStart& startTube)
{
    const Vec3 mouth = startTube.spawnWP->position();
    // Faces out of the pipe, level with the ground.
    object().SetPose(mouth, Quat::LookRotation((mouth - startTube.pipeTransform->position()).WithY(0)));
}

void PathFinder::Turn(float duration)
{
    // Overwrites the shared interpolation time; CoTurn180 puts the former value back.
    character->_rotInterpolator->_interpolationTime = duration;
    character->_rotInterpolator->InterpolateToDir(-object().forward());
}

Routine PathFinder::CoTurn180()
{
    const float interpolationTime = character->_rotInterpolator->_interpolationTime;
    const auto isAnimating = [this] { return character->_animatorWrapper->IsInState(turnStateHash); };

    character->_rigidBody->SetVelocity({});
    character->_animatorWrapper->SetTrigger(HashZuplets::_hashTurn180);
    // Set before the first wait, so that the next Step already holds still.
    turning = true;
    // The state may begin some time after the trigger. Without this wait, the one below could end
    // at once and release the walker before the turn.
    co_await Until(isAnimating);
    co_await While(isAnimating);
    character->_rotInterpolator->_interpolationTime = interpolationTime;
    turning = false;
}

Vec3 PathFinder::GetSurfacePoint(Vec3 point) const
{
    // The ray starts above the point so that ground slightly higher than the waypoint is still
    // hit. Without a hit the point itself is used.
    const auto hit = Physics::CastRay(point + Vec3::Up() * 0.5f, -Vec3::Up(), 1, _movementLayerMask);
    return hit ? hit->point : point;
}

bool PathFinder::Traced(std::string_view label, bool value) const
{
    if (_traceState)
        Log::Info("{} {}", label, value);
    return value;
}

void PathFinder::Trace(std::string_view line) const
{
    if (_traceState)
        Log::Info("{}", line);
}
