#pragma once

#include "creatures/paths/WaySegment.h"

class PathManager;
class TubeStart;

/// Keeps one creature on the waypoint network. The walking state steps it and applies the velocity that it leaves.
class PathFinder final : public Component {
public:
    static void Describe(Fields<PathFinder>& fields);

    void OnBegin() override;

    /// One walking step. True while the creature moves or turns.
    bool update();
    /// Without a segment it takes the nearest, and without a target the end that lies ahead.
    void JoinPath(WaySegment segment = {}, Ref<WayPoint> targetWP = {});
    void SetWay(Ref<WayPoint> srcWayPoint, Ref<WayPoint> targetWayPoint, bool turnAnimation);
    void BackToSrcWayPoint();
    /// Takes back the choice made at the waypoint that it has just reached, and returns the way it came.
    void RetreatFrom(WayPoint& reached);
    /// Forgets the way; the next walking step joins the network again.
    void StopWalking();
    /// Reverses the facing and the walk direction, but not the way.
    void turnArround();
    void lookIn(Vec3 direction);
    void doSleep(float time);
    /// Stands the creature at the tube's mouth, facing out.
    void Spawn(const TubeStart& startTube);
    /// The turn animation's cue to swing the body round.
    void Turn(float duration);

    Vec3 currDir() const { return _currDir; }
    Ref<WayPoint> targetWayPoint() const { return _targetWayPoint; }
    Ref<WayPoint> srcWayPoint() const { return _srcWayPoint; }
    float traslationSpeed() const { return _traslationSpeed; }
    float speed() const { return (_traslationSpeed + _additionalSpeed + _powerupSpeed) * _speedMultiplier; }

    float _traslationSpeed = 1.5f;  // units a second
    float _additionalSpeed = 0;
    float _powerupSpeed = 0;
    float _speedMultiplier = 1;
    WayPoint::WalkableBy walkOverWayPointType = WayPoint::WalkableBy::Zuplet;

    Ref<WayPoint> _srcWayPoint;
    Ref<WayPoint> _targetWayPoint;
    Vec3 _currDir = Vec3::Forward();
    /// Of this physics step only.
    Vec3 velocity;
    /// Set by states that hold the creature in place.
    bool bStopMoving = false;
    bool turning = false;

    /// Raised after the next way is set, so a handler may replace it.
    Event<WayPoint&> onWayPointReachedEvent;
    /// The walker's object, the source and the target.
    Event<SceneObject&, WayPoint&, WayPoint&> onWayPointTargetSetEvent;
    /// The walker has no target any more.
    Event<> onWayClearedEvent;

private:
    bool Step();
    bool FollowWay();
    void MoveToTarget();
    bool HasReachedTarget(Vec3 src, Vec3 target) const;
    void OnTargetReached();
    Ref<WayPoint> ChooseBranch(const WayPoint& junction, Vec3 direction);
    Ref<WayPoint> ChooseEnd(const WaySegment& segment) const;
    void SetJoinedWay(Ref<WayPoint> source, Ref<WayPoint> target);
    Vec3 GetSurfacePoint(Vec3 point) const;
    Routine CoTurn180();
    PathManager& network();
    bool Traced(std::string_view label, bool value) const;
    void Trace(std::string_view line) const;

    Ref<Character> character;
    LayerMask _movementLayerMask;
    float sleepMin = 0.2f, sleepMax = 0.4f;  // seconds to wait when blocked both ways
    float K = 1;                             // how hard it steers back towards the network
    bool _traceState = false;
    bool _tracePathFinding = false;

    Ref<PathManager> pathManager;
    Ref<WayPoint> cameFrom;  // the source of the last way that was walked to its end
    float sleep = 0;
    double last = 0;  // when the wait began
    bool isObstacleFront = false;
    std::size_t nearSegment = std::numeric_limits<std::size_t>::max();  // the nearest the last time it looked
};
