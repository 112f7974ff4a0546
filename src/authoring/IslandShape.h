#pragma once

#include "engine/render/mesh/Geometry.h"

#include <set>

class IslandStyle;

/// Tiles by the x and z of their middles.
using Footprint = std::set<std::pair<int, int>>;

/// A slab of turf with rounded corners and its top at 0, on a band of earth `cliff` high, over hanging rock.
/// About 30 triangles a tile.
Geometry ShapeIsland(const Footprint& footprint, const IslandStyle& style, float cliff);
