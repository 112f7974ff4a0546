#pragma once

#include "engine/render/Mesh.h"

/// One part of a mesh's description: a shape, another mesh or a group of parts, with what is done to it.
class MeshPart {
public:
    /// Throws a `DataError` for a wrong description. A list is a group.
    explicit MeshPart(const DataNode& description);

    Mesh::Slots Build() const;

private:
    void ReadContents(const DataNode& part);
    void ReadPlacement(const DataNode& part);
    Mesh::Slots BuildContents() const;
    void Deform(Geometry& geometry, const Bounds& bounds) const;
    void Paint(Geometry& geometry, const Bounds& bounds) const;

    std::function<Geometry()> makeShape;
    std::shared_ptr<Mesh> usedMesh;
    std::vector<MeshPart> parts;

    std::vector<Mat4> placements;
    int slot = 0;

    Vec2 taper = Vec2::One();  // width at the bottom and at the top
    float rough = 0;
    bool isFlat = false;
    Vec2 uvScale = Vec2::One();

    Color color = Color::White();
    std::optional<Color> fade;
    std::optional<Color> top;
};
