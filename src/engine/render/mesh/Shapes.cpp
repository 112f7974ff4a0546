/*
 * Builds shapes as grids of vertices with normals and texture coordinates. Round shapes are
 * profiles turned about the y axis, extrusions sweep the cross-section of a wall around a flat
 * outline and close it with two caps, and tubes carry a ring along a path. Winding is left to the
 * geometry, which goes by the normals, so the normals worked out here decide which side is the
 * front. Segment and step counts are used as divisors, so callers must pass at least 1 unless a
 * method sets its own minimum.
 */
#include "engine/render/mesh/Shapes.h"

#include <array>
#include <numeric>

namespace {

/// An outline that bends by more than this many degrees gets a crease.
constexpr float kCreaseAngle = 50;

// The normal is for lighting and the miter for moving, and they differ at corners. Where two edges
// meet at a right angle the miter is 1.41 long, so that both edges move by a full 1.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
    Vec2 miter;  // moves both neighbouring edges outwards by 1
};

Vec2 Direction(float degrees)
{
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
// Positive when `b` lies anticlockwise of `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

void RemoveRepeats(std::vector<Vec2>& points)
{
    // Only neighbours in the list are compared. A last point that repeats the first one is left
    // for the caller to handle.
    points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; }),
                 points.end());
}

/// Normals point to the right of the way the outline runs. A crease gives two points in one place.
std::vector<OutlinePoint> WithNormals(const std::vector<Vec2>& points, bool isClosed)
{
    const std::size_t count = points.size();
    const auto edgeNormal = [&](std::size_t edge) {
        // The edge from a point to the next, wrapping at the end. An edge that runs up, (0, 1),
        // gives the normal (1, 0), so a profile listed from bottom to top faces away from the
        // axis. The normal keeps the edge's length, which serves as its weight below.
        const Vec2 along = points[(edge + 1) % count] - points[edge];
        return Vec2{along.y, -along.x};
    };
    std::vector<OutlinePoint> outline;
    // A single point has no edge to take a normal from and yields nothing.
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        // The ends of an open outline have one edge only, which then counts for both sides.
        const Vec2 before = edgeNormal(isClosed || i > 0 ? (i + count - 1) % count : 0);
        const Vec2 after = isClosed || i + 1 < count ? edgeNormal(i) : before;
        const Vec2 middle = (before.normalized() + after.normalized()).normalized();
        // Dividing by the cosine of half the bend gives the miter its length. The floor of 0.4
        // keeps it to 2.5 at most, or sharp tips would shoot far out.
        const Vec2 miter = middle / std::max(Dot(middle, after.normalized()), 0.4f);
        if (Angle(before, after) > kCreaseAngle) {
            // Each copy takes the normal of its own edge. The strip between the two has no area,
            // and `AddTriangle` leaves it out.
            outline.push_back({points[i], before.normalized(), miter});
            outline.push_back({points[i], after.normalized(), miter});
        } else {
            // Weighing by length keeps a long face flat next to its small bevel.
            outline.push_back({points[i], (before + after).normalized(), miter});
        }
    }
    return outline;
}

Geometry Spin(const std::vector<OutlinePoint>& profile, int segments, float arc)
{
    Geometry geometry;
    // An empty profile has no lowest point and would ask for a grid of -1 rows.
    if (profile.empty())
        return geometry;
    const auto [lowest, highest] =
        std::ranges::minmax(profile, {}, [](const OutlinePoint& point) { return point.position.y; });
    const float bottom = lowest.position.y, top = highest.position.y;
    // The last column of a full turn lies on the first but has u = 1. Sharing the vertices would
    // squeeze the whole texture backwards into the last segment.
    geometry.AddGrid(segments, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        const float u = float(column) / float(segments);
        // The seam is at +z, so that the middle of a texture faces a camera that looks along +z.
        const Vec2 around = Direction(90 + u * arc);
        // The profile's x becomes the distance from the axis and its y the height. The same
        // mapping serves normals.
        const auto place = [around](Vec2 point) { return Vec3{around.x * point.x, point.y, around.y * point.x}; };
        const OutlinePoint& point = profile[row];
        // v goes by height and not by the length along the profile, so flat ends have a single v.
        return Vertex{place(point.position), place(point.normal), {u, InverseLerp(bottom, top, point.position.y)}};
    });
    return geometry;
}

// Adds both ends, so `steps` + 1 points. Arcs added one after another are joined by a straight
// stretch between them. With a radius of 0 the points coincide but keep their own normals.
void AddArc(std::vector<OutlinePoint>& profile, Vec2 centre, float radius, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = Direction(Lerp(from, to, float(i) / float(steps)));
        profile.push_back({centre + direction * radius, direction, direction});
    }
}

bool IsEar(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& ring, std::size_t tip)
{
    const std::size_t count = ring.size();
    const Vec2 a = points[ring[(tip + count - 1) % count]], b = points[ring[tip]], c = points[ring[(tip + 1) % count]];
    // The corner must not turn right, and no other point may lie in the triangle or on its border.
    // Points are compared by place and not by index, so that another point in the same place as a
    // corner does not block the ear.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, [&](std::uint32_t other) {
               const Vec2 p = points[other];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Fills an anticlockwise outline by clipping its ears.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& points)
{
    // Holds the indices of the corners not yet cut off. Each round takes one away, so the loop
    // ends, and n points give n - 2 triangles.
    std::vector<std::uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (ring.size() >= 3) {
        // An outline that crosses itself may have no ear; any corner then does.
        std::size_t tip = 0;
        // Stops at the last corner at the latest, so `tip` is valid even if no ear was found.
        while (tip + 1 < ring.size() && !IsEar(points, ring, tip))
            ++tip;
        triangles.push_back({ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

void AddCaps(Geometry& geometry, const std::vector<OutlinePoint>& outline, float depth, float bevel)
{
    std::vector<Vec2> corners, inset;
    for (const OutlinePoint& point : outline) {
        // A crease has two points in one place, but the cap needs that corner once. They are
        // copies of one position, so an exact comparison finds them.
        if (corners.empty() || corners.back() != point.position) {
            corners.push_back(point.position);
            // The same shift as at the ends of the side wall, so the cap meets the wall without a
            // gap.
            inset.push_back(point.position - point.miter * bevel);
        }
    }
    // Works on the full outline, because the inset one may cross itself at narrow places. Both
    // lists run in step, so the indices fit the inset points.
    const auto triangles = Triangulate(corners);
    for (const float side : {-1.0f, 1.0f}) {
        // Each cap gets vertices of its own, since its normals point along z. The back needs no
        // reversed list, because `AddTriangle` turns triangles to their normals.
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const Vec2 point : inset)
            geometry.vertices.push_back({{point.x, point.y, side * depth / 2}, {0, 0, side}, {}});
        for (const auto& [a, b, c] : triangles)
            geometry.AddTriangle(first + a, first + b, first + c);
    }
}

void MakeAnticlockwise(std::vector<Vec2>& outline)
{
    // Sums up twice the signed area, positive for anticlockwise. The unit square (0, 0), (1, 0),
    // (1, 1), (0, 1) gives 2. `Triangulate` and the outward normals both depend on this direction.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

// Lays the texture on from the front, across the whole shape. Side walls repeat the colours found
// at the outline.
void ProjectUvs(Geometry& geometry)
{
    const Bounds bounds = geometry.Measure();
    for (Vertex& vertex : geometry.vertices) {
        vertex.uv = {InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x),
                     InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)};
    }
}

float SampleEvenly(const std::vector<float>& values, float fraction)
{
    // Of 3 values, a fraction of 0.75 lands at 1.5, half way between the second and the third. At
    // 1 the index is already the last, so the next one is held back to it. There must be at least
    // one value.
    const float place = fraction * float(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

}  // namespace

Geometry Shapes::Box(Vec3 size, float bevel, int steps)
{
    const Vec3 half = size / 2;
    // A bevel can take up no more than half of the shortest side, or the core below would turn
    // negative.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Without a bevel each face is a single cell, and `lean` must not divide by the steps.
    if (bevel <= 0)
        steps = 0;
    // The box without its rounding. A surface point is a corner of this core plus the normal times
    // the bevel.
    const Vec3 core = half - Vec3::One() * bevel;

    // Each face reaches half way round its edges. `lean` is the tangent of the normal's angle there.
    const auto lean = [steps](int line) {
        const int fromFlat = line <= steps ? line - steps : line - steps - 1;
        return steps == 0 ? 0.0f : std::tan(float(fromFlat) / float(steps) * kPi / 4);
    };
    const std::pair<Vec3, Vec3> faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                                           {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}};
    Geometry geometry;
    for (const auto& face : faces) {
        const Vec3 out = face.first, up = face.second, right = ::Cross(out, up);
        geometry.AddGrid(2 * steps + 1, 2 * steps + 1, [&](int column, int row) {
            // The lower half of the lines belongs to one corner of the core and the upper half to
            // the other, so only the cell between the halves spans the flat part.
            const Vec3 corner = out + right * (column <= steps ? -1.0f : 1.0f) + up * (row <= steps ? -1.0f : 1.0f);
            const Vec3 normal = (out + right * lean(column) + up * lean(row)).normalized();
            const Vec3 position = Scale(corner, core) + normal * bevel;
            const auto across = [&](Vec3 axis) {
                // Measured against the full side, so that the texture spans the face and its
                // bevels together. The floor is for sides of length 0.
                return 0.5f + Dot(position, axis) / std::max(Dot(Abs(axis), size), 1e-6f);
            };
            return Vertex{position, normal, {across(right), across(up)}};
        });
    }
    return geometry;
}

Geometry Shapes::Sphere(Vec3 radii, int segments)
{
    std::vector<OutlinePoint> profile;
    // Half a circle from the bottom pole to the top one. Half as many steps as segments keeps the
    // cells about square.
    AddArc(profile, {}, 1, -90, 90, std::max(segments / 2, 2));
    Geometry geometry;
    // A unit sphere is scaled to the radii, and `Append` corrects the normals for uneven ones.
    geometry.Append(Spin(profile, segments, 360), Mat4::FromPose({}, {}, radii));
    return geometry;
}

Geometry Shapes::Capsule(float radius, float height, int segments)
{
    // Where the straight part ends, above and below the middle. Height 1 and radius 0.25 give
    // 0.25. A height below two radii gives 0 and so a plain sphere, which is taller than asked
    // for.
    const float shoulder = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(segments / 4, 2);
    std::vector<OutlinePoint> profile;
    AddArc(profile, {0, -shoulder}, radius, -90, 0, steps);
    AddArc(profile, {0, shoulder}, radius, 0, 90, steps);
    return Spin(profile, segments, 360);
}

Geometry Shapes::Cylinder(float bottomRadius, float topRadius, float height, float bevel, int segments)
{
    // The profile runs from the middle of the bottom out, up the side and back to the axis, so
    // both ends are closed without separate caps.
    std::vector<Vec3> corners{
        {0, -height / 2, 0}, {bottomRadius, -height / 2, 0}, {topRadius, height / 2, 0}, {0, height / 2, 0}};
    // With a radius of 0 a corner falls on the axis point beside it. Left in, it would be an edge
    // without a direction and spoil the rounding.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    std::vector<Vec2> profile;
    // A slanted side makes one of the corners turn by more than 90 degrees, which takes more steps
    // to look round.
    for (const Vec3 point : WithRoundCorners(corners, bevel, bottomRadius == topRadius ? 2 : 4))
        profile.push_back(point.xy());
    return Lathe(profile, segments);
}

Geometry Shapes::Torus(float radius, float thickness, int segments, float arc)
{
    std::vector<OutlinePoint> profile;
    // `thickness` is the full width of the ring's body. The circle starts and ends on the side of
    // the hole, where the first and last rows meet.
    AddArc(profile, {radius, 0}, thickness / 2, -180, 180, std::clamp(segments / 2, 4, 10));
    return Spin(profile, segments, arc);
}

Geometry Shapes::Lathe(const std::vector<Vec2>& profile, int segments, float arc)
{
    std::vector<Vec2> points = profile;
    // Two points in one place would make an edge with no direction and so no normal.
    RemoveRepeats(points);
    return Spin(WithNormals(points, false), segments, arc);
}

Geometry Shapes::Extrusion(std::vector<Vec2> outline, float depth, float bevel)
{
    RemoveRepeats(outline);
    // The outline closes by itself, so a last point that repeats the first would add an edge of no
    // length.
    if (outline.size() > 1 && Distance(outline.front(), outline.back()) < 1e-4f)
        outline.pop_back();
    if (outline.size() < 3)
        return {};
    MakeAnticlockwise(outline);
    // The front and back bevels share the depth, so each gets half of it at most.
    bevel = std::min(bevel, depth / 2);

    // The side wall seen edge on: x runs outwards from the outline, and y along the depth.
    std::vector<OutlinePoint> wall;
    // With a bevel the wall starts out facing back and ends facing front, level with the caps.
    // Without one both arcs shrink to points that face straight out, which leaves sharp edges.
    const float turn = bevel > 0 ? 90 : 0;
    // With depth 0.4 and bevel 0.1 this arc runs from (-0.1, -0.2) to (0, -0.1). x never exceeds
    // 0, so the bevel cuts into the outline and does not widen it.
    AddArc(wall, {-bevel, bevel - depth / 2}, bevel, -turn, 0, 2);
    AddArc(wall, {-bevel, depth / 2 - bevel}, bevel, 0, turn, 2);

    const std::vector<OutlinePoint> edge = WithNormals(outline, true);
    Geometry geometry;
    geometry.AddGrid(static_cast<int>(edge.size()), static_cast<int>(wall.size()) - 1, [&](int column, int row) {
        const OutlinePoint& point = edge[column % edge.size()];
        // Moving along the miter keeps the bevel equally wide on both edges of a corner.
        const Vec2 position = point.position + point.miter * wall[row].position.x;
        const Vec2 normal = point.normal * wall[row].normal.x;
        return Vertex{{position.x, position.y, wall[row].position.y}, {normal.x, normal.y, wall[row].normal.y}, {}};
    });
    AddCaps(geometry, edge, depth, bevel);
    // Has to come after the caps, so that walls and caps are measured and mapped together.
    ProjectUvs(geometry);
    return geometry;
}

Geometry Shapes::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int segments, bool hasCaps)
{
    // Each ring is the one before it turned as little as possible, so that the tube does not twist.
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // At a bend the ring looks along the sum of the directions before and after, which is half
        // way between them.
        const Vec3 along =
            (path[i] - path[std::max(i - 1, 0)]).normalized() + (path[std::min(i + 1, last)] - path[i]).normalized();
        const Quat previous = frames.empty() ? Quat() : frames.back();
        frames.push_back(Quat::FromTo(previous * Vec3::Forward(), along) * previous);
    }

    Geometry geometry;
    geometry.AddGrid(segments, last, [&](int column, int row) {
        // u counts points and not length, so the texture and the radii stretch where points lie
        // far apart.
        const Vec2 uv{float(row) / float(last), float(column) / float(segments)};
        const Vec2 around = Direction(360 * uv.y);
        const Vec3 normal = frames[row] * Vec3{around.x, around.y, 0};
        return Vertex{path[row] + normal * SampleEvenly(radii, uv.x), normal, uv};
    });
    if (hasCaps) {
        std::vector<OutlinePoint> profile;
        // A dome of radius 1 that bulges towards +y, from its rim to its top.
        AddArc(profile, {}, 1, 0, 90, 3);
        const Geometry dome = Spin(profile, segments, 360);
        // Turned to bulge backwards at the start and, below, forwards at the end. Each is scaled
        // by the radius there, so its rim fits the tube.
        geometry.Append(
            dome, Mat4::FromPose(path.front(), frames.front() * Quat::Euler(-90, 0, 0), Vec3::One() * radii.front()));
        geometry.Append(dome,
                        Mat4::FromPose(path.back(), frames.back() * Quat::Euler(90, 0, 0), Vec3::One() * radii.back()));
    }
    return geometry;
}

Geometry Shapes::Quad(Vec2 size)
{
    Geometry geometry;
    geometry.AddGrid(1, 1, [size](int column, int row) {
        const Vec2 uv{float(column), float(row)};
        // Row 0 is the bottom edge. The normal makes the quad face -z.
        return Vertex{{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0}, {0, 0, -1}, uv};
    });
    return geometry;
}

std::vector<Vec3> Shapes::Smoothed(const std::vector<Vec3>& points, int steps, bool isClosed)
{
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return points;
    // The curve asks for one point before and up to two after a span. A closed path wraps round,
    // with `count` added to keep -1 from going negative; an open one repeats its end points.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Leaves out the end of the span, which the next span starts with. An open path lacks its
        // last point in the end, so that one is added after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            // A Catmull-Rom curve from `b` to `c`, with `a` and `d` setting the directions at its
            // ends. At t = 0 it is exactly `b`, so the curve passes through the points given.
            curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
        }
    }
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> Shapes::WithRoundCorners(const std::vector<Vec3>& points, float reach, int steps, bool isClosed)
{
    const std::size_t count = points.size();
    std::vector<Vec3> rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 corner = points[i];
        // The ends of an open path are no corners and stay where they are.
        if (reach <= 0 || (!isClosed && (i == 0 || i + 1 == count))) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Vec3 other) {
            // Just under half the edge, so that the cuts from its two ends never meet and no
            // points coincide. On an edge of length 1, a reach of 0.8 is cut to 0.49.
            return MoveTowards(corner, other, std::min(reach, Distance(corner, other) * 0.49f));
        };
        const Vec3 from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic Bézier curve that leaves one edge and joins the other along their
            // directions, with the corner as its control point. At t = 0.5 it is half way between
            // the corner and the middle of the two cuts.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}
