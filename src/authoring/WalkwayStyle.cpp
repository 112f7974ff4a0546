/*
 * Builds one walkway tile at a time out of scene objects: a top, an underside and sometimes a
 * trim. `OnLoaded` refuses a style without tops or undersides, and `AddTile` relies on that when
 * it takes a remainder by the list sizes. Each random choice comes from a stream seeded by the
 * tile's cell, so no state is kept between calls.
 */
#include "authoring/WalkwayStyle.h"

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

SceneObject& AddPiece(SceneObject& parent, const char* name, const std::shared_ptr<Mesh>& mesh, Vec3 position,
                      Quat rotation)
{
    SceneObject& piece = *SceneObject::Create(name, parent);
    piece.SetPose(position, rotation);
    piece.AddComponent<MeshRenderer>()->SetMesh(mesh);
    return piece;
}

}  // namespace

void WalkwayStyle::Describe(Fields<WalkwayStyle>& fields)
{
    fields.Add("tops", &WalkwayStyle::tops);
    fields.Add("undersides", &WalkwayStyle::undersides);
    fields.Add("trims", &WalkwayStyle::trims);
    fields.Add("trimChance", &WalkwayStyle::trimChance);
}

void WalkwayStyle::OnLoaded()
{
    if (tops.empty() || undersides.empty())
        throw DataError(fmt::format("{}: a walkway style needs tops and undersides", DebugName()));
}

// `along` has to be of unit length and must not point straight up or down, because its parts are
// used as the sine and cosine of the slope.
void WalkwayStyle::AddTile(SceneObject& parent, Vec3 position, Vec3 along, float length, bool mayHaveTrim) const
{
    // A quarter keeps whole and half coordinates alike well away from the edge of a cell.
    const int column = FloorToInt(position.x + 0.25f);
    // Half coordinates fall into the cell below them: 2 gives floor(2.25) = 2 and 2.5 gives
    // floor(2.75) = 2, so small rounding errors change nothing.
    const int row = FloorToInt(position.z + 0.25f);
    RandomStream dice(static_cast<std::uint64_t>(column * 7919 + row * 104729));
    const auto pick = [&](const Meshes& meshes) { return meshes[dice.Next() % meshes.size()]; };

    const Quat slope = Quat::LookRotation(along);
    // With two tops neighbours alternate: cell (2, 3) takes 5 % 2 = 1 and cell (3, 3) takes 6 % 2
    // = 0. The `abs` keeps the index valid for negative cells.
    const auto& top = tops[static_cast<std::size_t>(std::abs(column + row)) % tops.size()];
    AddPiece(parent, "Tile", top, position, slope).SetLocalScale({1, 1, length});

    // Under a ramp the rock still hangs straight down, from the lower edge.
    const Vec3 lowerEdge = position - Vec3::Up() * (std::abs(along.y) * length / 2);
    // For a length of 1.25 and `along.y` of 0.6, the lower edge is 0.375 below the middle, the
    // underside sits 0.2625 down, and its level length is 1.25 * 0.8 = 1.
    const Quat upright = Quat::LookRotation(along.WithY(0));
    AddPiece(parent, "Underside", pick(undersides), Lerp(position, lowerEdge, 0.7f), upright)
        .SetLocalScale({1, dice.Range(0.85f, 1.15f), length * along.xz().length()});

    // The trim is rolled last, so `mayHaveTrim` has no influence on which underside a place gets.
    if (mayHaveTrim && !trims.empty() && dice.Value() < trimChance) {
        const Quat side = Quat::Euler(0, dice.Value() < 0.5f ? 0 : 180, 0);
        AddPiece(parent, "Trim", pick(trims), position, slope * side);
    }
}
