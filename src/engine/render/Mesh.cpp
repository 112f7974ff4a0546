/*
 * Keeps a recipe for triangles and runs it when slots() or bounds() is first called, then holds on
 * to the result and its bounds. Geometry that is handed over ready skips the recipe and is
 * measured at once.
 */
#include "engine/render/Mesh.h"

#include "engine/render/mesh/MeshPart.h"

std::shared_ptr<Mesh> Mesh::Create(Geometry geometry)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->built.push_back(std::move(geometry));
    mesh->builtBounds = Measure(mesh->built);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Create(const DataNode& description)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->Read(description);
    return mesh;
}

Bounds Mesh::Measure(const Slots& slots)
{
    std::optional<Bounds> whole;
    for (const Geometry& geometry : slots) {
        // An empty slot is left out, or its default box would stretch the whole.
        if (geometry.vertices.empty())
            continue;
        const Bounds bounds = geometry.Measure();
        whole = whole ? Bounds{Min(whole->min, bounds.min), Max(whole->max, bounds.max)} : bounds;
    }
    return whole.value_or(Bounds());
}

void Mesh::Read(const DataNode& node)
{
    // Taken off here so that the far mesh does not inherit it and make a far mesh of its own
    // without end.
    const DataNode whole = node.isMap() ? node.Without("far") : node;
    // The part is made now, which checks the description; only Build() waits.
    build = [part = MeshPart(whole)] { return part.Build(); };
    if (const DataNode far = node.isMap() ? node["far"] : DataNode()) {
        farPixels = far.Require("below").As<float>();
        // Written this way round to refuse NaN as well.
        if (!(farPixels > 0))
            far.Fail("below takes a number of pixels");
        farMesh = Create(whole.MergedWith(far.Without("below")));
    }
}

const Mesh::Slots& Mesh::slots() const
{
    if (build) {
        // The recipe is emptied before it runs, so it runs once, and what it held is freed
        // afterwards.
        built = std::exchange(build, nullptr)();
        // Parts are joined by appending, which leaves up to half of each list spare, and a mesh keeps its
        // triangles for good.
        for (Geometry& geometry : built) {
            geometry.vertices.shrink_to_fit();
            geometry.indices.shrink_to_fit();
        }
        builtBounds = Measure(built);
    }
    return built;
}

const Bounds& Mesh::bounds() const
{
    // Called for its effect: it fills in the bounds.
    slots();
    return builtBounds;
}
