/*
 * Names each tile's scene object after its row and column; `_toStr` must stay declared before
 * `_trans`, which is built from it.
 */
#include "frontend/hub/grid/TiledNavMeshTile.h"

#include <fmt/core.h>

TiledNavMeshTile::TiledNavMeshTile(int row, int column, Ref<SceneObject> grid)
    : _r(row), _c(column), _toStr(fmt::format("[{} {}]", row, column)), _trans(SceneObject::Create(_toStr, grid))
{}

int TiledNavMeshTile::DistTo(const TiledNavMeshTile& otherTile) const
{
    return std::abs(_r - otherTile._r) + std::abs(_c - otherTile._c);
}
