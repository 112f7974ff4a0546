#include "authoring/CameraPlan.h"

#include "creatures/paths/WayPoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "foundation/interpolation/SplinePath.h"
#include "level/camera/CameraTraveling.h"
#include "level/camera/OnAreaEnterExtent.h"
#include "level/camera/RailCamera.h"
#include "level/camera/RailCameraConfig.h"
#include "traps/Trap.h"
#include "traps/volumes/TubeExit.h"
#include "traps/volumes/TubeStart.h"

namespace {

/// The plan is the same on every screen. A narrower one backs away further, within this allowance.
constexpr float kAspect = 16.0f / 9;
constexpr float kSpareDistance = 1.35f;
/// The way back to the start shot has to end within the countdown.
constexpr float kReturnTime = 2.2f;  // seconds
/// What the overview of the controls below and the badges above leave to the opening, from -1 at the screen's bottom
/// to 1 at its top.
constexpr float kOpeningBottom = -0.3f, kOpeningTop = 0.68f;

Ref<SceneObject> AddMarker(SceneObject& parent, std::string name, Vec3 position)
{
    const Ref<SceneObject> marker = SceneObject::Create(std::move(name), parent);
    marker->SetPosition(position);
    return marker;
}

/// The piece's own position, and those of its waypoints that are furthest out.
std::vector<Vec3> EndsOf(const SceneObject& piece)
{
    Bounds box{piece.position(), piece.position()};
    for (const Ref<WayPoint>& wayPoint : piece.GetComponentsInChildren<WayPoint>(Search::All))
        box.Include(wayPoint->position());
    return {box.min, box.max};
}

}  // namespace

void CameraPlan::Describe(Fields<CameraPlan>& fields)
{
    fields.Add("pitch", &CameraPlan::pitch);
    fields.Add("yaw", &CameraPlan::yaw);
    fields.Add("nearest", &CameraPlan::nearest);
    fields.Add("lookAhead", &CameraPlan::lookAhead);
    fields.Add("travelTime", &CameraPlan::travelTime);
    fields.Add("rail", &CameraPlan::rail);
    fields.Add("alsoShow", &CameraPlan::alsoShow);
    fields.Add("config", &CameraPlan::config);
    fields.Add("railCamera", &CameraPlan::railCamera);
    fields.Add("traveling", &CameraPlan::traveling);
    fields.Add("camera", &CameraPlan::camera);
}

void CameraPlan::Link()
{
    if (!rail.empty() && (rail.size() != 2 || rail[0] == rail[1]))
        origin().Fail("a rail is two different points");
    if (travelTime <= 0)
        origin().Fail("travelTime must be above 0");

    Survey();
    FitRail();
    LayRail();
    for (const Ref<Trap>& trap : traps)
        AddExtent(trap->object(), EndsOf(trap->object()));
    for (const Ref<TubeExit>& exit : tree().GetComponentsInChildren<TubeExit>()) {
        AddExtent(exit->object(), {exit->position()});
        KeepWinShotOnThisSide(*exit);
    }
    PlaceStartShot();
    PlanOpening();
}

void CameraPlan::Survey()
{
    view = Quat::Euler(pitch, yaw, 0);
    const float vertical = camera->fieldOfView * kDegToRad / 2;
    const float horizontal = std::atan(std::tan(vertical) * kAspect);
    usableSlope = {std::tan(horizontal * (1 - railCamera->horizontalMargin)),
                   std::tan(vertical * (1 - railCamera->verticalMargin))};

    traps = tree().GetComponentsInChildren<Trap>();
    std::vector<Vec3> feet;
    for (const Ref<WayPoint>& wayPoint : tree().GetComponentsInChildren<WayPoint>(Search::All))
        feet.push_back(wayPoint->position());
    for (const Ref<Trap>& trap : traps)
        feet.push_back(trap->position());
    if (feet.empty())
        feet.emplace_back();
    for (const Vec3 foot : feet)
        places.insert(places.end(), {foot, foot + Vec3::Up() * railCamera->characterHeight});
    places.insert(places.end(), alsoShow.begin(), alsoShow.end());

    const auto tubes = tree().GetComponentsInChildren<TubeStart>();
    start = tubes.empty()
                ? feet.front()
                : (*std::ranges::min_element(tubes, {}, [](const auto& tube) { return tube->spawnOrder; }))->position();
}

void CameraPlan::FitRail()
{
    railDirection = rail.empty() ? LongAxis() : (rail[1] - rail[0]).normalized();
    railOrigin = rail.empty() ? CentreAcrossRail() : rail[0];
    if (rail.empty())
        railOrigin += view * Vec3::Up() * LiftToBalance();
    const auto span = [this] {
        const auto [first, last] = std::ranges::minmax(places, {}, [this](Vec3 place) { return Along(place); });
        return std::pair{Along(first), Along(last)};
    };
    // It runs away from the start tube, which is also the way that the opening goes.
    if (const auto [first, last] = span(); Along(start) > (first + last) / 2)
        railDirection = -railDirection;
    std::tie(railFirst, railLast) = span();
}

// Of the level directions that cross the picture, the one beside which the level looks narrowest.
Vec3 CameraPlan::LongAxis() const
{
    constexpr int kWidestTurn = 45, kTurnStep = 5;  // degrees
    Vec3 best;
    float narrowest = std::numeric_limits<float>::max();
    for (int turn = -kWidestTurn; turn <= kWidestTurn; turn += kTurnStep) {
        const Vec3 direction = Quat::Euler(0, yaw + static_cast<float>(turn), 0) * Vec3::Right();
        const Vec3 across = Cross(view * Vec3::Forward(), direction).normalized();
        const auto [low, high] = std::ranges::minmax(places, {}, [across](Vec3 place) { return Dot(place, across); });
        // Between near equals, the straighter pan is the calmer one.
        const float width = Dot(high - low, across) + 0.01f * static_cast<float>(std::abs(turn));
        if (width < narrowest) {
            narrowest = width;
            best = direction;
        }
    }
    return best;
}

Vec3 CameraPlan::CentreAcrossRail() const
{
    const Vec3 across = Cross(view * Vec3::Forward(), railDirection).normalized();
    Vec3 centre;
    for (const Vec3 axis : {railDirection, across, Cross(railDirection, across)}) {
        const auto [low, high] = std::ranges::minmax(places, {}, [axis](Vec3 place) { return Dot(place, axis); });
        centre += Project((low + high) / 2, axis);
    }
    return centre;
}

// What is near looks larger, so the middle of the picture lies nearer than the middle of the level.
float CameraPlan::LiftToBalance() const
{
    float top = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::max();
    for (const Vec3 place : places) {
        const Vec3 seen = view.inverse() * (place - RailPoint(Along(place)));
        top = std::max(top, seen.y - seen.z * usableSlope.y);
        bottom = std::min(bottom, seen.y + seen.z * usableSlope.y);
    }
    return (top + bottom) / 2;
}

float CameraPlan::Along(Vec3 point) const
{
    const Vec3 right = view * Vec3::Right();
    const float acrossPicture = Dot(railDirection, right);
    return std::abs(acrossPicture) > 0.5f ? Dot(point - railOrigin, right) / acrossPicture
                                          : Dot(point - railOrigin, railDirection);
}

float CameraPlan::DistanceToSee(const std::vector<Vec3>& points, bool whileSliding) const
{
    float distance = nearest;
    for (const Vec3 point : points) {
        const Vec3 seen =
            view.inverse() * (point - RailPoint(whileSliding ? Along(point) : (railFirst + railLast) / 2));
        distance =
            std::max({distance, std::abs(seen.x) / usableSlope.x - seen.z, std::abs(seen.y) / usableSlope.y - seen.z});
    }
    return distance;
}

void CameraPlan::LayRail()
{
    AddMarker(*config->railPointsParent, "Point1", RailPoint(railFirst));
    AddMarker(*config->railPointsParent, "Point2", RailPoint(std::max(railLast, railFirst + 1)));
    // From here the level's whole depth shows, so the camera need not pump in and out as a walker turns a corner.
    railCamera->minDistance = DistanceToSee(places, true);
    railCamera->maxDistance = DistanceToSee(places, false) * kSpareDistance;
}

void CameraPlan::AddExtent(SceneObject& piece, const std::vector<Vec3>& ends)
{
    const Ref<SceneObject> area =
        AddMarker(config->object(), "Extent of " + piece.name(), (ends.front() + ends.back()) / 2);
    area->SetLayer(Layers::Index("Volume"));
    const Ref<SphereCollider> reach = area->AddComponent<SphereCollider>();
    reach->SetTrigger(true);
    reach->SetRadius(lookAhead + Distance(ends.front(), ends.back()) / 2);
    const Ref<OnAreaEnterExtent> extent = area->AddComponent<OnAreaEnterExtent>();
    for (const Vec3 end : ends)
        extent->objectsToFollow.push_back(AddMarker(*area, "End", end));
}

// An exit that has been turned round takes its shot along, which would swing the camera to the back of the level.
void CameraPlan::KeepWinShotOnThisSide(const TubeExit& exit) const
{
    if (!exit.winCamera)
        return;
    SceneObject& shot = exit.winCamera->object();
    const Vec3 side = exit.object().forward(), ahead = view * Vec3::Forward();
    const auto mirrored = [side](Vec3 v) { return v - 2 * Project(v, side); };
    if (Dot(mirrored(shot.forward()), ahead) > Dot(shot.forward(), ahead))
        shot.SetPose(exit.position() + mirrored(shot.position() - exit.position()),
                     Quat::LookRotation(mirrored(shot.forward())));
}

// The start tube stands at the near margin, with as much of the level ahead of it as the picture holds.
void CameraPlan::PlaceStartShot()
{
    constexpr float kPipeLength = 1.5f;
    const float ahead = Along(start) + railCamera->minDistance * usableSlope.x - kPipeLength;
    const float along = std::min(ahead, (railFirst + railLast) / 2);
    railCamera->object().parent()->SetPose(RailPoint(along) - view * Vec3::Forward() * railCamera->minDistance, view);
    traveling->levelStartCameraShot->object().SetPose(railCamera->position(), view);
}

CameraPlan::Framing CameraPlan::FrameOpening() const
{
    std::vector<Vec3> shown = places;
    for (const Ref<Trap>& trap : traps)
        shown.push_back(trap->playerIndicatorPosition ? trap->playerIndicatorPosition->position() : trap->position());

    const float slope = std::tan(camera->fieldOfView * kDegToRad / 2);
    const float topSlope = kOpeningTop * slope, bottomSlope = kOpeningBottom * slope;
    const Vec3 middle = RailPoint((railFirst + railLast) / 2);
    float top = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::max();
    for (const Vec3 point : shown) {
        const Vec3 seen = view.inverse() * (point - middle);
        top = std::max(top, seen.y - seen.z * topSlope);
        bottom = std::min(bottom, seen.y - seen.z * bottomSlope);
    }
    const float distance = std::max(nearest, (top - bottom) / (topSlope - bottomSlope));
    return {distance, middle + view * Vec3::Up() * ((top + bottom - distance * (topSlope + bottomSlope)) / 2)};
}

void CameraPlan::PlanOpening()
{
    const auto [distance, centre] = FrameOpening();
    // It stops short of both ends, which are in view by then, but even a short level gets a little pan.
    const float middle = (railFirst + railLast) / 2;
    const float reach = std::max((railLast - railFirst) / 2 - distance * usableSlope.x * 0.6f, 1.5f);
    // Straight across the picture, even where the rail slants, so that nothing sinks behind the overview.
    const Vec3 right = view * Vec3::Right();
    const Vec3 pan = right * std::copysign(reach, Dot(railDirection, right));
    SplinePath& path = *traveling->splinePath;
    path._pathPoints = {AddMarker(path.object(), "From", centre - pan), AddMarker(path.object(), "To", centre + pan)};

    traveling->distanceFromSpline = distance;
    traveling->speed = 2 * reach / travelTime;
    const Vec3 eye = centre - view * Vec3::Forward() * distance;
    traveling->travelingToStartSpeed = std::max(Distance(eye + pan, railCamera->position()) / kReturnTime, 1.0f);
    // It is there as the level appears, rather than on its way from the start shot.
    railCamera->object().parent()->SetPosition(eye - pan);
    PlanBadges(middle - reach, middle + reach);
}

// Each badge comes up when its trap is well in the picture, and never together with the one before.
void CameraPlan::PlanBadges(float from, float to)
{
    constexpr float kLatest = 0.8f, kSpread = 0.4f;  // shares of the travel
    std::ranges::stable_sort(traps, {}, [this](const Ref<Trap>& trap) { return Along(trap->position()); });
    const float sight = traveling->distanceFromSpline * usableSlope.x;
    for (std::size_t i = 0; i < traps.size(); ++i) {
        const float inTurn = kSpread * static_cast<float>(i) / static_cast<float>(traps.size());
        const float inSight = InverseLerp(from, to, Along(traps[i]->position()) - sight);
        traveling->_splineTraps.push_back(traps[i]);
        traveling->showIndicatorTimes.push_back(Clamp(inSight, inTurn, kLatest));
    }
}
