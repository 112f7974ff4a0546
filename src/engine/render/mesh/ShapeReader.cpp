/*
 * Turns a shape's key, value and options into a function that makes the triangles later. Readers
 * check their numbers through shared helpers while the description is at hand, and the functions
 * they return hold the results by copy, so they need no node afterwards. Outlines and paths are
 * rounded or smoothed during reading, before segment counts are chosen from them. The table at the
 * end ties each key to its options and reader, and callers look shapes up through it.
 */
#include "engine/render/mesh/ShapeReader.h"

#include "engine/data/Codecs.h"
#include "engine/render/Mesh.h"
#include "engine/render/mesh/Patch.h"
#include "engine/render/mesh/Shapes.h"

namespace {

using Maker = ShapeKind::Maker;

constexpr int kCornerSteps = 4;
constexpr int kCurveSteps = 6;

float ReadLength(const DataNode& node)
{
    const auto length = node.As<float>();
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(length >= 0))
        node.Fail("a size cannot be negative");
    return length;
}

/// One number stands for all three.
Vec3 ReadSize(const DataNode& node)
{
    if (!node.isList())
        return Vec3::One() * ReadLength(node);
    // Looks at each number on its own first, so that the failure is reported at the entry that is
    // wrong.
    std::ranges::for_each(node.items(), ReadLength);
    return node.As<Vec3>();
}

Vec2 ReadPair(const DataNode& node)
{
    if (!node.isList())
        return Vec2::One() * ReadLength(node);
    std::ranges::for_each(node.items(), ReadLength);
    return node.As<Vec2>();
}

/// Small things get by with fewer triangles.
int ReadSegments(const DataNode& part, float radius)
{
    // The defaults step up with the radius: 0.2 gives 12 segments and 0.25 already 16. A count
    // from the description goes through the same check below.
    const int segments = part.Get("segments", radius < 0.1f    ? 8
                                              : radius < 0.25f ? 12
                                              : radius < 0.45f ? 16
                                              : radius < 1.5f  ? 24
                                                               : 32);
    if (segments < 3 || segments > 256)
        part.Fail("segments must be 3 to 256");
    return segments;
}

float ReadBevel(const DataNode& part, float smallestSide)
{
    // By default a fifth of the smallest side, up to 0.08: a side of 0.3 gets 0.06, and a side of
    // 1 gets 0.08.
    return part["bevel"] ? ReadLength(part["bevel"]) : std::min(0.08f, smallestSide * 0.2f);
}

/// How many points a smooth curve takes between two of its corners.
int ReadCurveSteps(const DataNode& part)
{
    const int steps = part.Get("steps", kCurveSteps);
    if (steps < 1 || steps > 16)
        part.Fail("steps must be 1 to 16");
    return steps;
}

/// Applies the options `round`, `smooth` and `steps`.
std::vector<Vec3> Shaped(std::vector<Vec3> points, const DataNode& part, bool isClosed, bool isSmoothByDefault = false)
{
    // `round` wins over `smooth`, and `steps` is then not read at all.
    if (part["round"])
        return Shapes::WithRoundCorners(points, ReadLength(part["round"]), kCornerSteps, isClosed);
    // Paths that are not smoothed come back as they are, and their `steps` is not checked.
    return part.Get("smooth", isSmoothByDefault) ? Shapes::Smoothed(points, ReadCurveSteps(part), isClosed) : points;
}

std::vector<Vec2> ShapedOutline(const std::vector<Vec2>& corners, const DataNode& part, bool isClosed)
{
    // A closed outline needs an area and an open one an edge. This also ensures that callers get a
    // list with points in it.
    if (corners.size() < (isClosed ? 3u : 2u))
        part.Fail("the outline has too few points");
    // Lifted to z = 0 so that flat outlines can share the rounding and smoothing of paths in
    // space.
    std::vector<Vec3> points;
    for (const Vec2 corner : corners)
        points.push_back({corner.x, corner.y, 0});
    std::vector<Vec2> outline;
    for (const Vec3 point : Shaped(std::move(points), part, isClosed))
        outline.push_back(point.xy());
    return outline;
}

Maker ReadBox(const DataNode& value, const DataNode& part)
{
    const Vec3 size = ReadSize(value);
    const float bevel = ReadBevel(part, std::min({size.x, size.y, size.z}));
    // Wider bevels get more steps: 0.15 gets 2. Unlike other shapes, a box clamps `segments` to 1
    // to 8 instead of failing.
    const int steps = std::clamp(part.Get("segments", bevel <= 0.1f ? 1 : bevel <= 0.2f ? 2 : 3), 1, 8);
    return [=] { return Shapes::Box(size, bevel, steps); };
}

Maker ReadSphere(const DataNode& value, const DataNode& part)
{
    const Vec3 radii = ReadSize(value);
    const int segments = ReadSegments(part, std::max({radii.x, radii.y, radii.z}));
    return [=] { return Shapes::Sphere(radii, segments); };
}

Maker ReadCapsule(const DataNode& value, const DataNode& part)
{
    // x is the radius and y the whole height, round ends included.
    const Vec2 size = ReadPair(value);
    const int segments = ReadSegments(part, size.x);
    return [=] { return Shapes::Capsule(size.x, size.y, segments); };
}

Maker ReadTapered(Vec2 size, float topRadius, const DataNode& part)
{
    // The tip may be wider than the base, so the wider end decides the bevel and the segments.
    const float widest = std::max(size.x, topRadius);
    const float bevel = ReadBevel(part, std::min(widest, size.y));
    const int segments = ReadSegments(part, widest);
    return [=] { return Shapes::Cylinder(size.x, topRadius, size.y, bevel, segments); };
}

Maker ReadCylinder(const DataNode& value, const DataNode& part)
{
    return ReadTapered(ReadPair(value), ReadPair(value).x, part);
}

Maker ReadCone(const DataNode& value, const DataNode& part)
{
    // Without a `tip` the cone ends in a point.
    return ReadTapered(ReadPair(value), part["tip"] ? ReadLength(part["tip"]) : 0, part);
}

Maker ReadTorus(const DataNode& value, const DataNode& part)
{
    const Vec2 size = ReadPair(value);
    const int segments = ReadSegments(part, size.x + size.y);
    const float arc = part.Get("arc", 360.0f);
    return [=] { return Shapes::Torus(size.x, size.y, segments, arc); };
}

Maker ReadLathe(const DataNode& value, const DataNode& part)
{
    // The profile stays open: x is the distance from the axis and y the height.
    const auto profile = ShapedOutline(value.As<std::vector<Vec2>>(), part, false);
    // The widest point sets the default number of segments. There is a widest one, because
    // `ShapedOutline` fails for fewer than two points.
    const int segments = ReadSegments(part, std::ranges::max(profile, {}, &Vec2::x).x);
    const float arc = part.Get("arc", 360.0f);
    return [=] { return Shapes::Lathe(profile, segments, arc); };
}

Maker ReadThickened(const std::vector<Vec2>& corners, const DataNode& part)
{
    const auto outline = ShapedOutline(corners, part, true);
    const float depth = part["depth"] ? ReadLength(part["depth"]) : 0.2f;
    // The depth counts for at most 0.2 here, so the default bevel is 0.04 at most, however thick
    // the shape is.
    const float bevel = ReadBevel(part, std::min(depth, 0.2f));
    return [=] { return Shapes::Extrusion(outline, depth, bevel); };
}

Maker ReadExtrusion(const DataNode& value, const DataNode& part)
{
    return ReadThickened(value.As<std::vector<Vec2>>(), part);
}

Maker ReadStar(const DataNode& value, const DataNode& part)
{
    const Vec2 radii = ReadPair(value);
    // Tips and notches alternate, so 5 points make 10 corners, 36 degrees apart.
    const int corners = 2 * std::clamp(part.Get("points", 5), 2, 64);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * float(i) / float(corners);
        // Sine for x and cosine for y put the first tip straight up. Even corners take the outer
        // radius x and odd ones the inner radius y. The outline runs clockwise, which the
        // extrusion turns round.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? radii.x : radii.y));
    }
    return ReadThickened(outline, part);
}

Maker ReadTube(const DataNode& value, const DataNode& part)
{
    // Tubes are smooth unless told otherwise: 3 points at 6 steps become 13.
    const auto path = Shaped(value.As<std::vector<Vec3>>(), part, false, true);
    const DataNode radius = part.Require("radius");
    // The list need not match the path's length, since the radii are spread evenly over the
    // points.
    const auto radii = radius.isList() ? radius.As<std::vector<float>>() : std::vector{ReadLength(radius)};
    // `Tube` divides by the number of points less one, and taking the largest radius needs at
    // least one.
    if (path.size() < 2 || radii.empty())
        part.Fail("a tube needs two points and a radius");
    const int segments = ReadSegments(part, std::ranges::max(radii));
    const bool hasCaps = part.Get("caps", true);
    return [=] { return Shapes::Tube(path, radii, segments, hasCaps); };
}

Maker ReadPatch(const DataNode& value, const DataNode& part)
{
    Patch patch{ShapedOutline(value.As<std::vector<Vec2>>(), part, true)};
    patch.puff = part.Get("puff", patch.puff);
    patch.span = part.Get("span", patch.span);
    patch.uvRect = part.Get("uvRect", patch.uvRect);
    // The surface's mesh is created now, so that mistakes in `on` show up while reading. The
    // function shares ownership of it, and the patch is laid on its first slot only.
    return [patch, surface = Mesh::Create(part.Require("on"))] { return patch.Build(surface->slots().front()); };
}

Maker ReadQuad(const DataNode& value, const DataNode&)
{
    return [size = ReadPair(value)] { return Shapes::Quad(size); };
}

Maker ReadPlane(const DataNode& value, const DataNode&)
{
    // A quad faces -z, and a quarter turn about x lays it down facing up.
    return [size = ReadPair(value)] {
        Geometry plane;
        plane.Append(Shapes::Quad(size), Mat4::FromPose({}, Quat::Euler(90, 0, 0), Vec3::One()));
        return plane;
    };
}

}  // namespace

std::span<const ShapeKind> ShapeKinds()
{
    // Built on the first call and kept until the program ends, so the span stays valid. A reader's
    // own options must be listed in its row, or `MeshPart` refuses them; options that all parts
    // share are not listed. The order is that in which keys are tried and named in the error
    // message.
    static const ShapeKind kKinds[] = {
        {"box", {"bevel", "segments"}, &ReadBox},
        {"sphere", {"segments"}, &ReadSphere},
        {"capsule", {"segments"}, &ReadCapsule},
        {"cylinder", {"bevel", "segments"}, &ReadCylinder},
        {"cone", {"tip", "bevel", "segments"}, &ReadCone},
        {"torus", {"arc", "segments"}, &ReadTorus},
        {"lathe", {"arc", "round", "smooth", "steps", "segments"}, &ReadLathe},
        {"extrude", {"depth", "bevel", "round", "smooth", "steps"}, &ReadExtrusion},
        {"star", {"points", "depth", "bevel", "round", "smooth", "steps"}, &ReadStar},
        {"tube", {"radius", "caps", "round", "smooth", "steps", "segments"}, &ReadTube},
        {"patch", {"on", "puff", "span", "uvRect", "round", "smooth", "steps"}, &ReadPatch},
        {"quad", {}, &ReadQuad},
        {"plane", {}, &ReadPlane},
    };
    return kKinds;
}
