/*
 * Samples a curve through the points into a polyline and keeps the running length at each node.
 * Lookups turn a fraction of the total length into a piece and a place within it, so equal steps
 * of the fraction cover equal distances along the polyline. The lengths must be rebuilt whenever
 * the nodes are.
 */
#include "foundation/interpolation/SplinePath.h"

namespace {

constexpr int kBetweenNodeCount = 10;

/// The uniform Catmull-Rom curve from `a` to `b`.
Vec3 CatmullRom(Vec3 before, Vec3 a, Vec3 b, Vec3 after, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The weights give exactly a at u = 0 and b at u = 1, so neighbouring segments meet.
    return before * (-0.5f * u3 + u2 - 0.5f * u) + a * (1.5f * u3 - 2.5f * u2 + 1) +
           b * (-1.5f * u3 + 2 * u2 + 0.5f * u) + after * (0.5f * u3 - 0.5f * u2);
}

}  // namespace

void SplinePath::Describe(Fields<SplinePath>& fields)
{
    fields.Add("_pathPoints", &SplinePath::_pathPoints);
    fields.Add("_loop", &SplinePath::_loop);
}

void SplinePath::OnCreate()
{
    // SetPath dereferences each point, so empty references go first.
    std::erase(_pathPoints, nullptr);
    Refresh();
}

void SplinePath::SetPath(const std::vector<Ref<SceneObject>>& path)
{
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& point : path)
        points.push_back(point->position());
    if (points.size() > 1)
        SampleCurve(points);
    else
        sampled.assign(2 * points.size(), points.empty() ? Vec3() : points.front());

    soFarLength.assign(sampled.size(), 0);
    for (std::size_t i = 1; i < sampled.size(); ++i)
        soFarLength[i] = soFarLength[i - 1] + Distance(sampled[i - 1], sampled[i]);
}

void SplinePath::SampleCurve(const std::vector<Vec3>& points)
{
    const int count = static_cast<int>(points.size());
    // Open paths repeat their end points as outer neighbours; loops wrap round.
    const auto at = [&](int i) { return points[_loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    sampled = {points.front()};
    for (int segment = 0; segment < (_loop ? count : count - 1); ++segment) {
        for (int step = 1; step <= kBetweenNodeCount + 1; ++step) {
            const float u = float(step) / (kBetweenNodeCount + 1);
            sampled.push_back(CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), u));
        }
    }
}

int SplinePath::GetNodeIdxAt(float t) const
{
    if (sampled.empty())
        return 0;
    // With lengths 0, 1, 3 and t = 0.5 the target is 1.5, giving piece 1, a quarter of the way
    // along. Leaving out both ends keeps i + 1 a valid node.
    const auto end = std::lower_bound(soFarLength.begin() + 1, soFarLength.end() - 1, Clamp01(t) * length());
    return static_cast<int>(end - soFarLength.begin()) - 1;
}

Vec3 SplinePath::GetPositionAt(float t) const
{
    if (sampled.empty())
        return position();
    const int i = GetNodeIdxAt(t);
    return Lerp(sampled[i], sampled[i + 1], InverseLerp(soFarLength[i], soFarLength[i + 1], Clamp01(t) * length()));
}
