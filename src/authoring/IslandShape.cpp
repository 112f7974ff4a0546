/*
 * Builds an island's mesh from a set of tiles. The shaper cuts the tiles into half-tile squares,
 * finds the sides with no neighbour and rounds that outline, and only then emits turf, rim, earth
 * and rock. The surfaces share one table of corners, and their unevenness depends on a corner's
 * place in the grid, so those that meet at a corner agree there. Positions and outward directions
 * must be final before a surface is added.
 */
#include "authoring/IslandShape.h"

#include "authoring/IslandStyle.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr float kTurfThickness = 0.3f;

/// A corner in the grid of half tiles. Tile (x, z) has its middle at (2x, 2z).
using Point = std::pair<int, int>;

/// From -1 to 1, and always the same in one place.
float Wobble(Point point, int salt)
{
    // A new stream for each call makes the result depend on the place and the salt alone. Squares
    // that share a corner move it by the same amount, so no crack opens between them.
    RandomStream dice(static_cast<std::uint64_t>(point.first * 7919 + point.second * 104729 + salt * 31));
    return dice.Range(-1.0f, 1.0f);
}

class IslandShaper {
public:
    IslandShaper(const Footprint& footprint, const IslandStyle& style, float cliff) : style(style), cliff(cliff)
    {
        // Tile (0, 0) becomes the squares at -1 and 0 on both axes, which span -0.5 to 0.5 once
        // halved.
        for (const auto& [x, z] : footprint)
            squares.insert({{2 * x - 1, 2 * z - 1}, {2 * x, 2 * z - 1}, {2 * x - 1, 2 * z}, {2 * x, 2 * z}});
        FindShore();
        RoundShore();
    }

    Geometry Shape() const
    {
        Geometry turf, stone;
        for (const Point& square : squares) {
            AddTop(turf, square);
            AddRock(stone, square);
        }
        for (const Edge& edge : shore) {
            AddRim(turf, edge);
            AddEarth(stone, edge);
        }
        // Only the stone is flattened; appending it to the turf first would flatten the turf as
        // well.
        stone.Flatten();
        turf.Append(stone);
        return turf;
    }

private:
    struct Node {
        Vec3 position;
        Vec3 outward;  // zero inland
    };
    using Edge = std::array<Point, 2>;

    static Point CornerOf(Point square, int dx, int dz) { return {square.first + dx, square.second + dz}; }

    void FindShore()
    {
        for (const Point& square : squares) {
            const std::array corners{square, CornerOf(square, 1, 0), CornerOf(square, 1, 1), CornerOf(square, 0, 1)};
            const std::array beyond{CornerOf(square, 0, -1), CornerOf(square, 1, 0), CornerOf(square, 0, 1),
                                    CornerOf(square, -1, 0)};
            for (std::size_t side = 0; side < corners.size(); ++side) {
                const auto [x, z] = corners[side];
                nodes[corners[side]].position = Vec3(float(x), 0, float(z)) / 2;
                if (!squares.contains(beyond[side]))
                    shore.push_back({corners[side], corners[(side + 1) % corners.size()]});
            }
        }
    }

    void RoundShore()
    {
        constexpr int kPasses = 3;
        for (int pass = 0; pass < kPasses; ++pass) {
            // A pass reads the old positions and writes to a copy, so the order of the edges does
            // not matter. In the first pass a corner at (0, 0) with neighbours at (0.5, 0) and (0,
            // 0.5) moves to (0.125, 0.125).
            auto pulled = nodes;
            for (const auto& [from, to] : shore) {
                const Vec3 pull = (nodes[to].position - nodes[from].position) / 4;
                pulled[from].position += pull;
                pulled[to].position -= pull;
            }
            nodes = std::move(pulled);
        }
        // This needs the rounded outline. An edge adds half its normal to both ends, so the sum
        // has length 1 on a straight shore and less at a bend.
        for (const auto& [from, to] : shore) {
            const Vec3 along = (nodes[to].position - nodes[from].position).normalized();
            for (const Point& end : {from, to})
                nodes[end].outward += Vec3(along.z, 0, -along.x) / 2;
        }
    }

    void AddTop(Geometry& geometry, Point square) const
    {
        // Squares 2x - 1 and 2x both give x. The shift rounds down where a division would round
        // towards zero, so tile -1 keeps one colour: its squares -3 and -2 both give -1.
        const int checker = ((square.first + 1) >> 1) + ((square.second + 1) >> 1);
        geometry.AddGrid(1, 1, [&](int dx, int dz) {
            return Vertex{
                nodes.at(CornerOf(square, dx, dz)).position, Vec3::Up(), {}, checker & 1 ? style.topAlt : style.top};
        });
    }

    void AddRim(Geometry& geometry, const Edge& edge) const
    {
        struct Ring {
            float out, down, facesUp;
        };
        // From the turf's edge outwards, then back under. The last ring, 0.36 down or lower, ends
        // below the top of the earth at 0.3 and so covers that joint.
        static constexpr std::array<Ring, 4> kRings{
            {{0, 0, 1}, {0.12f, 0.05f, 0.7f}, {0.16f, 0.2f, 0}, {0.02f, 0.36f, -0.6f}}};
        geometry.AddGrid(1, kRings.size() - 1, [&](int end, int row) {
            const Node& node = nodes.at(edge[std::size_t(end)]);
            const Ring& ring = kRings[std::size_t(row)];
            const float sag = row > 1 ? 0.05f * (1 + Wobble(edge[std::size_t(end)], 1)) : 0;
            const Vec3 normal = node.outward * (1 - std::abs(ring.facesUp) * 0.9f) + Vec3::Up() * ring.facesUp;
            return Vertex{node.position + node.outward * ring.out - Vec3::Up() * (ring.down + sag),
                          normal.normalized(),
                          {},
                          row > 1 ? style.rim : style.top};
        });
    }

    /// On the band of earth, from its top (0) to its foot (1).
    Vec3 EarthAt(Point point, float share) const
    {
        const Node& node = nodes.at(point);
        // The second term is 0 halfway down and -0.12 at the foot, which tucks the earth in.
        // Inland `outward` is zero, so only the height changes there.
        const float bulge = 0.06f * Wobble(point, 2) + 0.12f * share * (1 - 2 * share);
        return node.position + node.outward * bulge -
               Vec3::Up() * (kTurfThickness + share * (cliff + 0.12f * Wobble(point, 3)));
    }

    void AddEarth(Geometry& geometry, const Edge& edge) const
    {
        constexpr int kRows = 2;
        geometry.AddGrid(1, kRows, [&](int end, int row) {
            const Point point = edge[std::size_t(end)];
            const float share = float(row) / kRows;
            return Vertex{
                EarthAt(point, share), nodes.at(point).outward, {}, Lerp(style.earth, style.earthDeep, share)};
        });
    }

    void AddRock(Geometry& geometry, Point square) const
    {
        geometry.AddGrid(1, 1, [&](int dx, int dz) {
            const Point point = CornerOf(square, dx, dz);
            // The 999 added below keeps the division from rounding negative places towards zero,
            // which would make the block around 0 wider than the others.
            const float inland = DistanceToShore(point);
            // Neighbours share the larger wobble, which breaks the rock into crags.
            const float crag =
                0.35f * Wobble({(point.first + 999) / 3, (point.second + 999) / 3}, 4) + 0.1f * Wobble(point, 5);
            // On the shore `inland` is 0 and so is the depth, so the rock starts exactly at the
            // foot of the earth. One tile inland it hangs 2.3 deep, give or take 45 percent.
            const float depth = 2.3f * std::pow(inland, 0.7f) * (1 + crag);
            return Vertex{EarthAt(point, 1) - Vec3::Up() * depth,
                          -Vec3::Up(),
                          {},
                          Lerp(style.rock, style.rockDeep, depth / 2.5f)};
        });
    }

    float DistanceToShore(Point point) const
    {
        float nearest = std::numeric_limits<float>::max();
        // The first ends are enough: the shore forms closed loops, so a corner on it starts some
        // edge and finds itself at distance 0.
        for (const Edge& edge : shore)
            nearest = std::min(nearest, Distance(nodes.at(edge[0]).position, nodes.at(point).position));
        return nearest;
    }

    const IslandStyle& style;
    float cliff;
    std::set<Point> squares;  // by their lowest corners
    std::map<Point, Node> nodes;
    std::vector<Edge> shore;  // with the land on the left
};

}  // namespace

Geometry ShapeIsland(const Footprint& footprint, const IslandStyle& style, float cliff)
{
    return IslandShaper(footprint, style, cliff).Shape();
}
