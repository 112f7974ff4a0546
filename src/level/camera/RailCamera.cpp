#include "level/camera/RailCamera.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/LevelCommon.h"
#include "level/camera/RailCameraConfig.h"
#include "level/substates/PlayingSubstate.h"

#include <bit>
#include <cstring>
#include <numbers>

namespace {

/// A slide goes a little too far, so that rounding cannot leave its object outside.
constexpr float kOvershoot = 1.01f;
constexpr float kDistanceTolerance = 0.05f;
constexpr float kParallel = 1e-6f;

float Radians(Vec3 a, Vec3 b)
{
    return Angle(a, b) * kDegToRad;
}

/// How far `v` is off the viewing axis towards either `side`, seen along `hinge`. Past a right angle it is behind.
float OffAxis(Vec3 v, Vec3 hinge, Vec3 side)
{
    return Radians(Cross(hinge, v), side);
}

/// Keeps the vector of the smallest or the largest angle to a fixed one, as `Radians` gives it, of many that are
/// offered in turn. Most of them lie clearly to one side of the best so far, which the sine of the angle between the
/// two tells without the arc tangents; only where that is too close to call are both angles worked out.
class AngleLeader {
public:
    /// The angle to `fixed` as a point (cosine, sine), both scaled by the lengths, with its squared distance from
    /// the origin.
    struct Point {
        double x, y, norm;
    };

    explicit AngleLeader(Vec3 fixed) : fixed(fixed), isFixedZero(fixed.isZero()) {}

    bool hasLeader() const { return best.has_value(); }
    /// Whether the angle of `v` is below the leader's, or above it, as a comparison of the two angles would say.
    bool IsBelow(Vec3 v) { return IsBelow(v, PointOf(v)); }
    /// The same with the point of `v` worked out beforehand.
    bool IsBelow(Vec3 v, const Point& point)
    {
        const Side side = Order(point);
        return side == Side::Below || (side == Side::Close && Radians(v, fixed) < angle());
    }
    bool IsAbove(Vec3 v)
    {
        const Side side = Order(PointOf(v));
        return side == Side::Above || (side == Side::Close && Radians(v, fixed) > angle());
    }
    void Lead(Vec3 v, std::optional<float> knownAngle = std::nullopt)
    {
        Lead(v, PointOf(v));
        bestAngle = knownAngle;
    }
    void Lead(Vec3 v, const Point& point)
    {
        best = v;
        bestAngle.reset();
        bestPoint = point;
    }
    float angle()
    {
        if (!bestAngle)
            bestAngle = Radians(*best, fixed);
        return *bestAngle;
    }

    /// `Angle` takes near zero as zero.
    Point PointOf(Vec3 v) const
    {
        if (v.isZero())
            return {1.0, 0.0, 1.0};
        const double ax = v.x, ay = v.y, az = v.z, bx = fixed.x, by = fixed.y, bz = fixed.z;
        const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
        const double x = ax * bx + ay * by + az * bz, y = std::sqrt(cx * cx + cy * cy + cz * cz);
        return {x, y, x * x + y * y};
    }
    /// The point of `v` for the opposite of `fixed`, from its point for `fixed`. Every product and sum of the two
    /// comes out the same but for its sign, so this is what `PointOf` would give to the bit, but for the sign of a
    /// zero cosine, which no comparison of points tells apart.
    static Point Opposite(Vec3 v, const Point& point)
    {
        return v.isZero() ? point : Point{-point.x, point.y, point.norm};
    }

private:
    enum class Side { Below, Close, Above };
    /// A sine of the angle between two angles that no rounding of theirs comes near.
    static constexpr double kClear = 1e-4;

    Side Order(const Point& point) const
    {
        if (isFixedZero)
            return Side::Close;
        // Both angles lie between 0 and a half turn, so the sine of their difference says which is larger.
        const double sine = point.y * bestPoint.x - point.x * bestPoint.y;
        const double scale = point.norm * bestPoint.norm;
        if (!(sine * sine > kClear * kClear * scale))
            return Side::Close;
        return sine < 0 ? Side::Below : Side::Above;
    }

    Vec3 fixed;
    bool isFixedZero;
    std::optional<Vec3> best;
    std::optional<float> bestAngle;
    Point bestPoint{};
};

/// A sine of the difference between two angles that no rounding of theirs comes near.
constexpr double kClearSine = 1e-4;

/// Whether the angle between `a` and `b`, as `Radians` gives it, is above a limit of that cosine and sine, where the
/// sine of their difference says so clearly; nothing where it is too close to call, or where the vectors are near zero,
/// very large or not finite, so that the caller works the angle out.
std::optional<bool> IsClearlyAbove(Vec3 a, Vec3 b, bool isTold, double limitCosine, double limitSine)
{
    if (!isTold || a.isZero() || b.isZero())
        return std::nullopt;
    const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    // The angle as a point (cosine, sine), both scaled by the lengths.
    const double x = ax * bx + ay * by + az * bz, y = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double norm = x * x + y * y;
    if (!(norm > 1e-20 && norm < 1e60))
        return std::nullopt;
    // Both angles lie between 0 and a half turn, so the sine of their difference says which is larger.
    const double sine = y * limitCosine - x * limitSine;
    if (!(sine * sine > kClearSine * kClearSine * norm))
        return std::nullopt;
    return sine > 0;
}

std::optional<Vec3> LineMeetsPlane(Vec3 linePoint, Vec3 direction, Vec3 planePoint, Vec3 normal)
{
    const float approach = Dot(direction, normal);
    if (std::abs(approach) <= kParallel)
        return std::nullopt;
    return linePoint + direction * (Dot(planePoint - linePoint, normal) / approach);
}

}  // namespace

void RailCamera::Describe(Fields<RailCamera>& fields)
{
    fields.Add("point1", &RailCamera::point1);
    fields.Add("point2", &RailCamera::point2);
    fields.Add("minDistance", &RailCamera::minDistance);
    fields.Add("maxDistance", &RailCamera::maxDistance);
    fields.Add("springJoint", &RailCamera::springJoint);
    fields.Add("springConstant", &RailCamera::springConstant);
    fields.Add("springDamper", &RailCamera::springDamper);
    fields.Add("characterHeight", &RailCamera::characterHeight);
    fields.Add("verticalMargin", &RailCamera::verticalMargin);
    fields.Add("horizontalMargin", &RailCamera::horizontalMargin);
}

// Not left until the first frame: without a countdown, Zuplets come out while the opening travel keeps this disabled.
void RailCamera::OnCreate()
{
    if (const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate()) {
        playing->onZupletSpawnedEvent.Subscribe(this, &RailCamera::OnZupletSpawned);
        playing->onZupletRescuedEvent.Subscribe(this, [this](int, ZupletPS4& zuplet) { OnZupletGone(zuplet); });
        playing->onZupletDeadEvent.Subscribe(this, &RailCamera::OnZupletGone);
    }
}

void RailCamera::OnActivate()
{
    _camera = Camera::main();
}

void RailCamera::OnBegin()
{
    SetRailPoints();
    SetInitialPosition();
    SetSpringParams(springConstant, springDamper);
}

void RailCamera::OnZupletSpawned(ZupletPS4& zuplet)
{
    FollowCharacter(zuplet.object());
}

void RailCamera::OnZupletGone(ZupletPS4& zuplet)
{
    UnfollowCharacter(zuplet.object());
}

void RailCamera::FollowCharacter(Ref<SceneObject> characterObject)
{
    if (characterObject && !IsFollowing(characterObject))
        followingObjects.push_back(characterObject);
}

void RailCamera::UnfollowCharacter(Ref<SceneObject> characterObject)
{
    std::erase(followingObjects, characterObject);
}

bool RailCamera::IsFollowing(Ref<SceneObject> characterObject) const
{
    return std::ranges::count(followingObjects, characterObject) > 0;
}

bool RailCamera::Sees(Vec3 point) const
{
    const Vec3 p = point - position();
    return OffAxis(p, object().up(), object().right()) <= cameraHorizontalFOV / 2 &&
           OffAxis(p, -object().right(), object().up()) <= cameraVerticalFOV / 2;
}

void RailCamera::SetSpringParams(float constant, float damper)
{
    if (!springJoint)
        return;
    springJoint->SetSpring(constant);
    springJoint->SetDamper(damper);
}

void RailCamera::SetRailPoints()
{
    const Ref<RailCameraConfig> config = Scenes::Find<RailCameraConfig>();
    if (!config)
        return;
    if (!config->railPointsParent || config->railPointsParent->childCount() < 2) {
        Log::Error("CameraConfig has no Rail Points assigned.");
        return;
    }
    point1 = config->railPointsParent->child(0);
    point2 = config->railPointsParent->child(1);
}

void RailCamera::SetInitialPosition()
{
    if (!point1 || !point2)
        return;
    const Vec3 across = Cross(object().forward(), railDirection()).normalized();
    object().SetPosition(position() + across * Dot(across, point1->position() - position()));
    if (const std::optional<Vec3> ahead = railPointInFront())
        object().SetPosition(*ahead + (position() - *ahead).normalized() * minDistance);
}

Vec3 RailCamera::railDirection() const
{
    return (point2->position() - point1->position()).normalized();
}

std::optional<Vec3> RailCamera::railPointInFront() const
{
    const Vec3 onScreen = ProjectOnPlane(railDirection(), object().forward()).normalized();
    return LineMeetsPlane(point1->position(), railDirection(), position(), onScreen);
}

void RailCamera::OnFrame()
{
    if (!_camera || !point1 || !point2)
        return;
    MeasureLens();
    const std::optional<Sides> extremes = FindExtremes();
    if (!extremes)
        return;

    const Vec3 slid = SlideToFit(*extremes);
    const Vec3 railPoint = railPointInFront().value_or(Vec3::Zero());
    if (!isSomebodyOut(*extremes, slid) && Distance(railPoint, slid) <= minDistance + kDistanceTolerance)
        object().SetPosition(slid);
    else
        CentreAndDolly(*extremes, railPoint);
}

bool RailCamera::Lens::operator==(const Lens& other) const
{
    static_assert(sizeof(Lens) == 8 * sizeof(float), "a lens is compared as its bytes, so it may have no padding");
    return std::memcmp(this, &other, sizeof(Lens)) == 0;
}

// The rail only slides the camera, so its lens and its turn mostly stay from one frame to the next, and with them the
// arc tangents of the edges.
void RailCamera::MeasureLens()
{
    const Lens now{_camera->fieldOfView, _camera->aspect(), verticalMargin, horizontalMargin, object().rotation()};
    if (lens == now)
        return;
    lens = now;
    MeasureFieldOfView();
    edges = edgeDirections();
    const Vec3 forward = object().forward();
    edgeAngles = {Radians(edges.top, forward), Radians(edges.bottom, forward), Radians(edges.right, forward),
                  Radians(edges.left, forward)};
    edgeLimits = {AngleLimit::Of(edgeAngles.top), AngleLimit::Of(edgeAngles.bottom), AngleLimit::Of(edgeAngles.right),
                  AngleLimit::Of(edgeAngles.left)};
    halfWidth = AngleLimit::Of(horizontalFOV / 2);
    halfHeight = AngleLimit::Of(verticalFOV / 2);
}

RailCamera::AngleLimit RailCamera::AngleLimit::Of(float radians)
{
    const double angle = radians;
    const bool isTold = angle >= 0 && angle <= std::numbers::pi;
    return {radians, isTold ? std::cos(angle) : 0, isTold ? std::sin(angle) : 0, isTold};
}

bool RailCamera::AngleLimit::Tells(float limit) const
{
    return isTold && std::bit_cast<std::uint32_t>(limit) == std::bit_cast<std::uint32_t>(radians);
}

bool RailCamera::AngleLimit::IsPassedBy(Vec3 v, Vec3 hinge, Vec3 side, float limit) const
{
    const Vec3 seen = Cross(hinge, v);
    if (const std::optional<bool> above = IsClearlyAbove(seen, side, Tells(limit), cosine, sine))
        return *above;
    return Radians(seen, side) > limit;
}

bool RailCamera::AngleLimit::IsKeptBy(Vec3 v, Vec3 hinge, Vec3 side, float limit) const
{
    const Vec3 seen = Cross(hinge, v);
    if (const std::optional<bool> above = IsClearlyAbove(seen, side, Tells(limit), cosine, sine))
        return !*above;
    return Radians(seen, side) <= limit;
}

void RailCamera::MeasureFieldOfView()
{
    cameraVerticalFOV = _camera->fieldOfView * kDegToRad;
    cameraHorizontalFOV = 2 * std::atan(std::tan(cameraVerticalFOV / 2) * _camera->aspect());
    verticalFOV = cameraVerticalFOV * (1 - verticalMargin);
    horizontalFOV = cameraHorizontalFOV * (1 - horizontalMargin);
}

std::optional<RailCamera::Sides> RailCamera::FindExtremes() const
{
    const Vec3 up = object().up(), right = object().right();
    const Vec3 here = position();
    // The outermost creature on each side, found in one pass over them: at the top, the bottom, the right and the
    // left, each by the angle that a creature makes, seen along the second direction, with the first.
    // Opposite sides look along the same direction at opposite fixed ones, and so share what a creature looks like.
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    struct Side {
        AngleLeader smallest;
        std::size_t outermost = kNone;
    };
    std::array<Side, 4> sides{{{AngleLeader(Cross(right, up))},
                               {AngleLeader(Cross(right, -up))},
                               {AngleLeader(Cross(up, right))},
                               {AngleLeader(Cross(up, -right))}}};
    const auto offer = [](Side& side, std::size_t followed, Vec3 seen, const AngleLeader::Point& point) {
        if (side.outermost == kNone || side.smallest.IsBelow(seen, point)) {
            side.outermost = followed;
            side.smallest.Lead(seen, point);
        }
    };
    for (std::size_t i = 0; i < followingObjects.size(); ++i) {
        const SceneObject* followed = followingObjects[i].get();
        if (!followed || !followed->activeInHierarchy())
            continue;
        const Vec3 offset = followed->position() - here;
        for (std::size_t pair = 0; pair < sides.size(); pair += 2) {
            const Vec3 seen = Cross(pair == 0 ? right : up, offset);
            const AngleLeader::Point point = sides[pair].smallest.PointOf(seen);
            offer(sides[pair], i, seen, point);
            offer(sides[pair + 1], i, seen, AngleLeader::Opposite(seen, point));
        }
    }
    if (sides[0].outermost == kNone)
        return std::nullopt;
    const auto place = [this](const Side& side) { return followingObjects[side.outermost]->position(); };
    return Sides{place(sides[0]) + Vec3::Up() * characterHeight, place(sides[1]), place(sides[2]), place(sides[3])};
}

RailCamera::Sides RailCamera::edgeDirections() const
{
    const Vec3 forward = object().forward();
    const Vec3 up = object().up() * std::tan(verticalFOV / 2);
    const Vec3 right = object().right() * std::tan(horizontalFOV / 2);
    return {(forward + up).normalized(), (forward - up).normalized(), (forward + right).normalized(),
            (forward - right).normalized()};
}

Vec3 RailCamera::SlideToFit(const Sides& extremes) const
{
    const Vec3 up = object().up(), right = object().right();
    return position() +
           kOvershoot *
               (getDeltaOnPath(extremes.right, up, right, edges.right, edgeAngles.right, edgeLimits.right) +
                getDeltaOnPath(extremes.left, -up, -right, edges.left, edgeAngles.left, edgeLimits.left) +
                getDeltaOnPath(extremes.top, -right, up, edges.top, edgeAngles.top, edgeLimits.top) +
                getDeltaOnPath(extremes.bottom, right, -up, edges.bottom, edgeAngles.bottom, edgeLimits.bottom));
}

// The slide along the rail that puts a point which is beyond an edge back on it.
Vec3 RailCamera::getDeltaOnPath(Vec3 characterPosition, Vec3 versor1, Vec3 versor2, Vec3 fovVector, float edgeAngle,
                                const AngleLimit& edge) const
{
    const Vec3 v = characterPosition - position();
    if (Dot(v, versor2) <= 0 || edge.IsKeptBy(v, versor1, versor2, edgeAngle))
        return {};
    const Vec3 edgeNormal = Cross(versor1, fovVector).normalized();
    const std::optional<Vec3> onEdge = LineMeetsPlane(characterPosition, railDirection(), position(), edgeNormal);
    return onEdge ? characterPosition - *onEdge : Vec3::Zero();
}

float RailCamera::getDeltaDistanceOnPath(Vec3 characterPosition, Vec3 versor, float fovAngle) const
{
    const Vec3 v = characterPosition - position();
    if (Dot(versor, v) <= 0)
        return 0;
    const float beyondEdge = Dot(v, versor) - Dot(v, object().forward()) * std::tan(fovAngle);
    return beyondEdge / std::cos(Radians(railDirection(), versor));
}

bool RailCamera::isSomebodyOut(const Sides& extremes, Vec3 from) const
{
    const Vec3 up = object().up(), right = object().right();
    const auto isBeside = [&](Vec3 point) { return halfWidth.IsPassedBy(point - from, up, right, horizontalFOV / 2); };
    const auto isAboveOrBelow = [&](Vec3 point) {
        return halfHeight.IsPassedBy(point - from, -right, up, verticalFOV / 2);
    };
    return isBeside(extremes.right) || isBeside(extremes.left) || isAboveOrBelow(extremes.top) ||
           isAboveOrBelow(extremes.bottom);
}

void RailCamera::CentreAndDolly(const Sides& extremes, Vec3 railPoint)
{
    const Vec3 up = object().up(), right = object().right();
    const Vec3 toCentre = Project(distanceVector(extremes.top, extremes.bottom, edges.top, edges.bottom, -right), up) +
                          Project(distanceVector(extremes.right, extremes.left, edges.right, edges.left, up), right);
    object().SetPosition(position() + Project(toCentre, railDirection()));

    const float room = std::min(calculateDeltaPosition(horizontalFOV / 2, up, right),
                                calculateDeltaPosition(verticalFOV / 2, -right, up));
    const float distance = Distance(railPoint, position());
    const float advance = std::max(distance - maxDistance, std::min(distance - minDistance, room));
    object().SetPosition(position() + object().forward() * advance);
}

// The shortest step to a place from which two points lie exactly on two opposite edges.
Vec3 RailCamera::distanceVector(Vec3 rightCharacterPosition, Vec3 leftCharacterPosition, Vec3 rightFovVector,
                                Vec3 leftFovVector, Vec3 normalVersor) const
{
    const Vec3 rightNormal = Cross(normalVersor, -rightFovVector);
    const Vec3 leftNormal = Cross(normalVersor, -leftFovVector);
    const Vec3 seam = Cross(rightNormal, leftNormal);
    const std::optional<Vec3> onSeam =
        LineMeetsPlane(leftCharacterPosition, Cross(leftNormal, seam), rightCharacterPosition, rightNormal);
    return onSeam ? ProjectOnPlane(*onSeam - position(), seam.normalized()) : Vec3::Zero();
}

// How far the camera may advance before the outermost object reaches the edge; negative when it must back away.
float RailCamera::calculateDeltaPosition(float maxAngle, Vec3 versor1, Vec3 versor2) const
{
    Vec3 outermost;
    AngleLeader largest(versor2);
    for (const Ref<SceneObject>& followed : followingObjects) {
        if (!followed)
            continue;
        const Vec3 p = followed->position() - position();
        const Vec3 seen = Cross(versor1, p);
        if (largest.hasLeader()) {
            if (largest.IsAbove(seen)) {
                outermost = p;
                largest.Lead(seen);
            }
        } else if (const float angle = OffAxis(p, versor1, versor2); angle > 0) {
            outermost = p;
            largest.Lead(seen, angle);
        }
    }
    return std::abs(Dot(object().forward(), outermost)) - std::abs(Dot(versor2, outermost)) / std::tan(maxAngle);
}
