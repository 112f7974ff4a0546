#pragma once

#include "engine/render/Renderer.h"

class Mesh;

/// Draws a mesh, each of its slots with the material of that slot (or the last one). In content the mesh's
/// description may stand right among the fields: `MeshRenderer: {box: [2, 1, 1], color: 88CC66}`.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// In the world.
    Bounds bounds() const;

    void Read(const DataNode& node) override;
    void Submit(RenderQueue& queue) override;

private:
    const char* defaultMaterial() const override { return "materials/default"; }
    bool IsScenery(const Mat4& pose);

    std::shared_ptr<Mesh> _mesh;

    std::optional<Mat4> firstPose;
    std::int64_t firstFrame = 0;
    bool hasMoved = false;
};
