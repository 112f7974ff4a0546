#pragma once

#include "engine/data/Asset.h"
#include "engine/render/mesh/Geometry.h"

/// A shape made of described parts (see docs/picture.md). The description is checked when it loads, but triangles are
/// made only when somebody asks for them.
class Mesh final : public Asset {
public:
    /// The triangles of each material slot.
    using Slots = std::vector<Geometry>;

    static std::shared_ptr<Mesh> Create(Geometry geometry);
    /// From one part or a list of parts.
    static std::shared_ptr<Mesh> Create(const DataNode& description);
    static Bounds Measure(const Slots& slots);

    void Read(const DataNode& node) override;

    const Slots& slots() const;
    const Bounds& bounds() const;
    /// What to draw in its place where it spans fewer than `farBelow` pixels of the picture: the same description
    /// with the changes that its `far` lays over it, such as fewer steps along its curves. Empty for none.
    const std::shared_ptr<Mesh>& far() const { return farMesh; }
    float farBelow() const { return farPixels; }

private:
    mutable std::function<Slots()> build;
    mutable Slots built;
    mutable Bounds builtBounds;
    std::shared_ptr<Mesh> farMesh;
    float farPixels = 0;
};
