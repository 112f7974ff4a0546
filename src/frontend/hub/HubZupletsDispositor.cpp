/*
 * Gives each creature in turn a start tile from a band that its agent draws, then strikes the
 * tiles around it from the bands' copies, so that later creatures start clear of it. A creature
 * for which no band has enough tiles left gets a null tile and is activated all the same.
 */
#include "frontend/hub/HubZupletsDispositor.h"

#include "creatures/generation/ProceduralBase.h"
#include "foundation/helpers/HArray.h"
#include "frontend/hub/grid/TiledNavMesh.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"

namespace {

constexpr std::size_t kMinTilesInArea = 2;

/// Drops the areas that it finds used up.
TiledNavMeshTile* GetInitialTileOfZuplet(const TiledNavMeshAgent& agent, std::vector<ShapeArea*>& allAreas)
{
    // The list belongs to the caller, so an area dropped here is out for the creatures that follow
    // too. Taking the front tile is still a random choice, because the tiles were shuffled before
    // they were copied.
    while (ShapeArea* area = agent.GetRandomArea(allAreas)) {
        if (area->_freeTiles.size() >= kMinTilesInArea)
            return area->_freeTiles.front();
        std::erase(allAreas, area);
    }
    return nullptr;
}

// The surroundings of a tile can reach across a band's border, so they are struck from every
// remaining area and not just from the tile's own.
void DiscardCandidateTiles(TiledNavMesh& navMesh, const TiledNavMeshAgent& agent, const TiledNavMeshTile& tile,
                           const std::vector<ShapeArea*>& allAreas)
{
    for (TiledNavMeshTile* tooClose : navMesh.TilesAround(tile, agent.pathWidth()))
        for (ShapeArea* area : allAreas)
            std::erase(area->_freeTiles, tooClose);
}

}  // namespace

void HubZupletsDispositor::DisposeZuplets(const std::vector<Ref<SceneObject>>& zuplets, TiledNavMesh& navMesh)
{
    // Copies, because the tiles next to a creature are no place to start and yet stay free.
    std::vector<std::unique_ptr<ShapeArea>> copies;
    std::vector<ShapeArea*> allAreas;
    for (ShapeArea& area : navMesh._areas) {
        HArray::Suffle(area._freeTiles);
        // Each copy sits behind its own pointer, so the addresses in allAreas hold while the
        // vector grows.
        allAreas.push_back(copies.emplace_back(area.Clone()).get());
    }

    for (const auto& zuplet : zuplets) {
        TiledNavMeshAgent& agent = *zuplet->GetComponent<TiledNavMeshAgent>();
        agent.Init(navMesh, zuplet->GetComponentInChildren<ProceduralBase>(Search::All)->shape());
        TiledNavMeshTile* tile = GetInitialTileOfZuplet(agent, allAreas);
        if (tile)
            DiscardCandidateTiles(navMesh, agent, *tile, allAreas);
        agent.SetInitialTile(tile);
        // Comes last, so that the agent has its grid, shape and start tile before the creature
        // becomes active.
        zuplet->SetActive(true);
    }
}
