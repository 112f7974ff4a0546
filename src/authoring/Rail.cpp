/*
 * Checks a list of stops, then builds a rail from it: the stops with their landings, one track,
 * and the platform's starting pose. Expand validates first, since the later steps index the stops
 * and rely on a single direction. Parts come from text templates and refer to each other by name,
 * so a name must be spelled the same where it is given and where it is linked.
 */
#include "authoring/Rail.h"

namespace {

constexpr float kTolerance = 0.001f;
/// From the middle of the shaft to the edge of a walkway.
constexpr Vec3 kToEdge{1, 0, 0};
constexpr Vec3 kBehindPlatform{0, 0, 0.9f};
constexpr Vec3 kUnderPlatform{0, -0.55f, 0};
constexpr float kTrackOverrun = 0.7f;
constexpr float kSleeperSpacing = 0.4f;

bool IsVertical(Vec3 direction)
{
    return std::abs(direction.y) > 0.5f;
}

std::string StopName(std::size_t index)
{
    return fmt::format("Stop{}", index);
}

}  // namespace

void Rail::Stop::Describe(Fields<Stop>& fields)
{
    fields.Add("at", &Stop::at);
    fields.Add("before", &Stop::before);
    fields.Add("beyond", &Stop::beyond);
}

void Rail::Describe(Fields<Rail>& fields)
{
    fields.Add("stops", &Rail::stops);
    fields.Add("start", &Rail::start);
    fields.Add("platform", &Rail::platform);
}

void Rail::Expand()
{
    const Vec3 direction = CheckedDirection();
    for (std::size_t index = 0; index < stops.size(); ++index)
        AddStop(index);
    AddTrack(direction);
    PlacePlatform(direction);
}

Vec3 Rail::CheckedDirection() const
{
    if (stops.size() < 2 || start < 0 || start >= std::ssize(stops))
        origin().Fail("a rail needs two stops or more, and `start` must be the number of one of them");
    const Vec3 direction = (stops.back().at - stops.front().at).normalized();
    // Checked in world space, so the rotation of the rail's object counts too. A unit vector along
    // an axis has a component of size 1; one at 45 degrees reaches only 0.71 and fails.
    const Vec3 extent = Abs(object().TransformDirection(direction));
    if (std::max({extent.x, extent.y, extent.z}) < 1 - kTolerance)
        origin().Fail("a rail must run along one of the world's axes");
    // A stop that turns back gives the opposite unit vector, at distance 2, and fails like one off
    // the line.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (Distance((stops[i].at - stops[i - 1].at).normalized(), direction) > kTolerance)
            origin().Fail("a rail's stops must lie on one line, in order");
    return direction;
}

void Rail::AddStop(std::size_t index)
{
    const auto& [at, before, beyond] = stops[index];
    AddLanding(before, at - kToEdge);
    AddLanding(beyond, at + kToEdge);
    const std::string landings = before.empty() || beyond.empty() ? before + beyond : before + ", " + beyond;
    // `~` fills the link that has no neighbour at either end of the rail. The next stop is not
    // built yet, so the link can only give its name.
    Build(object(), fmt::format("{{use: traps/parts/rail_stop, name: {}, RailLink: {{_backRailLink: {}, "
                                "_frontRailLink: {}, landingWayPoints: [{}]}}}}",
                                StopName(index), index > 0 ? StopName(index - 1) : "~",
                                index + 1 < stops.size() ? StopName(index + 1) : "~", landings))
        .SetLocalPosition(at);
}

void Rail::AddLanding(const std::string& name, Vec3 at)
{
    if (!name.empty())
        Build(object(), fmt::format("{{use: traps/parts/rail_landing, name: {}}}", name)).SetLocalPosition(at);
}

void Rail::AddTrack(Vec3 direction)
{
    const float length = Distance(stops.front().at, stops.back().at) + 2 * kTrackOverrun;
    // Stops 4 apart give a length of 5.4 and 13 sleepers. The first lies at -2.4 and the last at
    // 2.4, so the row is centred on the track.
    const int sleepers = FloorToInt(length / kSleeperSpacing);
    SceneObject& track =
        Build(object(),
              fmt::format("{{use: traps/parts/rail_track, with: {{length: {}, half: {}, sleepers: {}, first: {}}}}}",
                          length, length / 2, sleepers, static_cast<float>(1 - sleepers) * kSleeperSpacing / 2));
    const Vec3 offset = IsVertical(direction) ? kBehindPlatform : kUnderPlatform;
    track.SetLocalPosition((stops.front().at + stops.back().at) / 2 + offset);
    // The up vector points from the track back to the line of the stops, so the track's upper side
    // faces the platform.
    track.SetLocalRotation(Quat::LookRotation(direction, -offset));
}

void Rail::PlacePlatform(Vec3 direction)
{
    // Clockwise drives the platform towards its forward when that is to the right on the screen. So a level rail
    // follows the wheel as a car would, and an upright one rises.
    const Vec3 forward = IsVertical(direction) ? Vec3::Right() * direction.y : object().TransformDirection(direction);
    platform->SetLocalPosition(stops[static_cast<std::size_t>(start)].at);
    platform->SetRotation(Quat::LookRotation(forward));
    // Turning the platform affects its children too. This sets them to the rail's own rotation, so
    // it must come after the turn.
    for (const Ref<SceneObject>& part : platform->children())
        part->SetRotation(rotation());
}
