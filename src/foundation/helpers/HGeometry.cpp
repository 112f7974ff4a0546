/*
 * Computes positions on a plane: random places for a group of objects, and the corners of an
 * outline.
 */
#include "foundation/helpers/HGeometry.h"

#include "engine/core/Random.h"

void HGeometry::radialDistribution(std::span<const Ref<SceneObject>> objs, Vec3 pos, Vec2 radius, float objSize)
{
    if (objs.empty())
        return;
    // The smallest square grid with a cell for each object: 5 objects give 3 by 3 cells, of which
    // 4 stay empty.
    const int side = CeilToInt(std::sqrt(float(objs.size())));
    const Vec2 cell = radius / float(side);

    std::vector<Vec2> centres;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            centres.push_back(Scale(cell, Vec2{float(column) + 0.5f, float(row) + 0.5f}) - radius / 2);
    // Nearest to the middle first, so the outer cells are the ones left empty. Equal distances
    // keep their row order.
    std::ranges::stable_sort(centres, {}, &Vec2::sqrLength);

    // The room to either side of a centre that keeps an object within its cell: a cell of 2 and a
    // size of 0.5 leave 0.75. The size must not exceed the cell.
    const Vec2 play = (cell - Vec2{objSize, objSize}) / 2;
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const float x = Random::Range(centres[i].x - play.x, centres[i].x + play.x);
        const float z = Random::Range(centres[i].y - play.y, centres[i].y + play.y);
        objs[i]->SetPosition(pos + Vec3{x, 0, z});
    }
}

std::array<Vec3, 4> HGizmos::DrawPlane(Vec3 pos, Vec2 size, Vec3 planeNormal)
{
    // With a unit normal, size reaches from pos to the edges, so {1, 2} outlines 2 by 4. The
    // normal must not lie along x, or this product is zero.
    const Vec3 across = Cross(planeNormal, Vec3::Right());
    const Vec3 a = across * size.y;
    const Vec3 b = Cross(planeNormal, across) * size.x;
    return {pos + a + b, pos + a - b, pos - a - b, pos - a + b};
}
