#pragma once

#include "engine/scene/SceneObject.h"

class TiledNavMesh;

namespace HubZupletsDispositor {

/// Stands each creature in a band that its shape likes, clear of the others, and activates it.
void DisposeZuplets(const std::vector<Ref<SceneObject>>& zuplets, TiledNavMesh& navMesh);

}  // namespace HubZupletsDispositor
