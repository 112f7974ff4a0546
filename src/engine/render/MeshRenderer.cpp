/*
 * Reads a mesh from content and hands it to the render queue under the pose that the queue gives.
 * Submit asks IsScenery, which keeps the first pose it saw and a flag that stays set after a
 * change; the answer also decides whether the far mesh may stand in.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"

namespace {

/// Most things that will ever move do so at once.
constexpr int kFramesToSettle = 3;

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::_mesh);
}

Bounds MeshRenderer::bounds() const
{
    return Transformed(_mesh ? _mesh->bounds() : Bounds(), object().worldMatrix());
}

void MeshRenderer::Read(const DataNode& node)
{
    std::vector<DataNode::Entry> fields, part;
    for (const DataNode::Entry& entry : node.entries())
        (entry.key == "material" ? fields : part).push_back(entry);

    // `{box: [2, 1, 1], material: x}` leaves `box` alone in `part`, so it is read as the mesh,
    // while a lone `mesh` key is read as a plain field.
    const bool namesAMesh = part.size() == 1 && part[0].key == "mesh";
    Renderer::Read(namesAMesh ? node : node.MakeMap(std::move(fields)));
    if (!namesAMesh && !part.empty())
        _mesh = node.MakeMap(std::move(part)).As<std::shared_ptr<Mesh>>();
}

void MeshRenderer::Submit(RenderQueue& queue)
{
    if (!_mesh)
        return;
    const Mat4 pose = queue.PoseOf(object());
    const bool isScenery = IsScenery(pose);
    // Scenery is merged once into batches, which a change of mesh would make again.
    const bool isFar =
        !isScenery && _mesh->far() && queue.PixelsAcross(Transformed(_mesh->bounds(), pose)) < _mesh->farBelow();
    queue.AddMesh(isFar ? _mesh->far() : _mesh, sharedMaterials(), pose, isScenery);
}

bool MeshRenderer::IsScenery(const Mat4& pose)
{
    if (!firstPose) {
        firstPose = pose;
        firstFrame = Time::frame();
    }
    hasMoved = hasMoved || pose != *firstPose;
    // First seen in frame 10, an object that keeps still counts as scenery from frame 13.
    return !hasMoved && Time::frame() >= firstFrame + kFramesToSettle;
}
