/*
 * Turns one description into placed and painted triangles, in two phases. Construction reads and
 * checks the options and settles the placements, while building makes the contents, measures them
 * as a whole, deforms and paints them, and then copies them to each placement. Groups build their
 * members the same way first, so a group's taper, roughness and colour work on top of what its
 * members did to themselves.
 */
#include "engine/render/mesh/MeshPart.h"

#include "engine/render/mesh/ShapeReader.h"

#include <fmt/core.h>

namespace {

constexpr int kMaxSlots = 8;
constexpr int kMaxRepeats = 1000;
constexpr std::string_view kCommonKeys[] = {"at",    "rotate", "scale",   "mirror", "repeat", "slot", "taper",
                                            "rough", "flat",   "uvScale", "color",  "fade",   "top"};

void CheckKeys(const DataNode& part, std::string_view contents, std::span<const std::string_view> options)
{
    // Only one kind of contents can pass: a part with both 'box' and 'sphere' is read as a box,
    // and then fails because 'sphere' is no option of a box.
    for (const auto& [key, value] : part.entries())
        if (key != contents && std::ranges::count(options, key) + std::ranges::count(kCommonKeys, key) == 0)
            value.Fail(fmt::format("a '{}' has no option '{}'", contents, key));
}

Mat4 ReadPose(const DataNode& node, std::string_view positionKey)
{
    const DataNode rotate = node["rotate"];
    // A single number turns about the up axis; a list gives all three angles.
    const Vec3 angles = rotate.isList() ? rotate.As<Vec3>() : Vec3::Up() * node.Get("rotate", 0.0f);
    return Mat4::FromPose(node.Get(positionKey, Vec3()), Quat::Euler(angles), node.Get("scale", Vec3::One()));
}

/// The same for the same place, so that vertices that coincide move together.
Vec3 Jitter(Vec3 place)
{
    // Each result is a sine, so it stays within -1 and 1 on each axis. The inner sine bends the
    // waves so that they do not run in plain stripes.
    const auto noise = [place](Vec3 axis) {
        return std::sin(Dot(place, axis) + 2.3f * std::sin(Dot(place, {axis.z, axis.x, axis.y})));
    };
    return {noise({4.1f, 2.3f, 5.7f}), noise({3.3f, 6.1f, 1.9f}), noise({5.3f, 3.7f, 4.3f})};
}

}  // namespace

MeshPart::MeshPart(const DataNode& description)
{
    const DataNode part = description.isList() ? description.MakeMap({{"parts", description}}) : description;
    // This also checks the keys of the whole part, whichever of them are read later.
    ReadContents(part);
    ReadPlacement(part);

    slot = part.Get("slot", 0);
    if (slot < 0 || slot >= kMaxSlots)
        part.Fail(fmt::format("slot must be 0 to {}", kMaxSlots - 1));
    taper = part.Get("taper", taper);
    rough = part.Get("rough", rough);
    // Roughness moves vertices without correcting their normals, so a rough part is flattened
    // unless `flat` says otherwise.
    isFlat = part.Get("flat", rough > 0);
    uvScale = part.Get("uvScale", uvScale);
    color = part.Get("color", color);
    fade = part.Get("fade", fade);
    top = part.Get("top", top);
}

void MeshPart::ReadContents(const DataNode& part)
{
    if (const DataNode list = part["parts"]) {
        CheckKeys(part, "parts", {});
        for (const DataNode& item : list.items())
            parts.emplace_back(item);
        return;
    }
    if (const DataNode mesh = part["mesh"]) {
        CheckKeys(part, "mesh", {});
        usedMesh = mesh.As<std::shared_ptr<Mesh>>();
        return;
    }
    // Gathers the keys that were tried, for the message when none of them is there.
    std::string known;
    for (const ShapeKind& kind : ShapeKinds()) {
        if (const DataNode value = part[kind.key]) {
            CheckKeys(part, kind.key, kind.options);
            makeShape = kind.read(value, part);
            return;
        }
        known += fmt::format("{}, ", kind.key);
    }
    part.Fail(fmt::format("expected one of {}mesh or parts", known));
}

void MeshPart::ReadPlacement(const DataNode& part)
{
    // The first placement is the part's own pose. `Deform` relies on it being there.
    placements = {ReadPose(part, "at")};
    if (const DataNode repeat = part["repeat"]) {
        repeat.AllowOnly({"count", "step", "rotate", "scale"});
        const int count = repeat.Require("count").As<int>();
        if (count < 1 || count > kMaxRepeats)
            repeat.Fail(fmt::format("count must be 1 to {}", kMaxRepeats));
        const Mat4 step = ReadPose(repeat, "step");
        // The step acts on the placement before it, in the space around the part. At x = 1 with a
        // step of 2, three copies stand at 1, 3 and 5; a step that only rotates sets them in a
        // ring around the origin, not around the part itself.
        for (int i = 1; i < count; ++i)
            placements.push_back(step * placements.back());
    }
    for (const char axis : part.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z')
            part.Fail("mirror takes axes, such as x or xz");
        Vec3 flip = Vec3::One();
        flip[axis - 'x'] = -1;
        // Loops over a copy, because pushing to the vector may move its elements. Each axis
        // doubles the placements, repeats included: 3 repeats with `xz` make 12.
        for (const Mat4& placement : std::vector(placements))
            placements.push_back(Mat4::FromPose({}, {}, flip) * placement);
    }
}

Mesh::Slots MeshPart::Build() const
{
    Mesh::Slots contents = BuildContents();
    // Measured over all slots and before any change, so that taper and fade run once across the
    // whole part instead of anew in each slot.
    const Bounds bounds = Mesh::Measure(contents);
    // The part's slot shifts those of its contents. Two slots in a part with slot 1 become slots 1
    // and 2, and slot 0 stays empty.
    Mesh::Slots placed(contents.size() + slot);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // Deforming comes first, because `top` paints by the final normals.
        Deform(contents[i], bounds);
        Paint(contents[i], bounds);
        for (const Mat4& placement : placements)
            placed[i + slot].Append(contents[i], placement);
    }
    return placed;
}

Mesh::Slots MeshPart::BuildContents() const
{
    if (makeShape)
        return {makeShape()};
    if (usedMesh)
        return usedMesh->slots();
    Mesh::Slots joined;
    for (const MeshPart& part : parts) {
        const Mesh::Slots slots = part.Build();
        // Members may fill different numbers of slots. The list only grows, and equal slot numbers
        // are joined.
        joined.resize(std::max(joined.size(), slots.size()));
        for (std::size_t i = 0; i < slots.size(); ++i)
            joined[i].Append(slots[i]);
    }
    return joined;
}

void MeshPart::Deform(Geometry& geometry, const Bounds& bounds) const
{
    // Change of width per unit of height. A taper from 1 to 0.5 over a height of 2 gives -0.25, so
    // the width half way up is 0.75.
    const float slope = (taper.y - taper.x) / std::max(bounds.size().y, 1e-6f);
    for (Vertex& vertex : geometry.vertices) {
        Vec3& p = vertex.position;
        if (taper != Vec2::One()) {
            const float width = taper.x + slope * (p.y - bounds.min.y);
            const Vec3 n = vertex.normal;
            // The normal leans by the slope of the tapered side. It needs the position from before
            // the scaling, so it has to be worked out before `p` changes.
            vertex.normal = Vec3{n.x, n.y * width - slope * (n.x * p.x + n.z * p.z), n.z}.normalized();
            p = {p.x * width, p.y, p.z * width};
        }
        // The first placement's translation is added so that equal shapes in different places get
        // different bumps. Its rotation and scale are not taken into account.
        if (rough > 0)
            p += Jitter(p + placements[0].translation()) * rough;
        vertex.uv = Scale(vertex.uv, uvScale);
    }
    if (isFlat)
        geometry.Flatten();
}

void MeshPart::Paint(Geometry& geometry, const Bounds& bounds) const
{
    for (Vertex& vertex : geometry.vertices) {
        Color paint = color;
        // `fade` is the colour at the bottom, and `color` the one at the top.
        if (fade)
            paint = Lerp(*fade, paint, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
        if (top)
            paint = Lerp(paint, *top, InverseLerp(0.3f, 0.65f, vertex.normal.y));
        // Multiplied rather than replaced, so that a group tints the colours its members already
        // have.
        vertex.color = vertex.color * paint;
    }
}
