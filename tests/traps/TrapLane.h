#pragma once

#include "creatures/CharacterStates.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/RigidBody.h"
#include "support/game/TestParty.h"

/// The ground of a `TrapLane`.
struct LaneShape {
    /// How many tiles around the origin are left to the pieces under test.
    float gap = 0;
    /// Of the part beyond the gap.
    float exitHeight = 0;
    float spawnTime = 100;
    int players = 2;
};

/// A level in play that is one straight lane along x, from a start tube at -6 to an exit at 6, with some pieces in
/// the middle. Unless it is told otherwise, it lets out a single Zuplet.
class TrapLane : public TestParty {
public:
    /// `pieces` is a YAML list of objects, one on each line.
    explicit TrapLane(std::string_view pieces, LaneShape shape = {});

    ZupletPS4& walker() const { return *first; }
    /// A condition: the first Zuplet is at least this far along.
    std::function<bool()> WalkerPasses(float x) const;
    /// A condition on the first Zuplet's state.
    template <class State>
    std::function<bool()> WalkerIs() const
    {
        return [this] { return first->states->IsInState<State>(); };
    }
    [[nodiscard]] bool RunUntilRescued();
    [[nodiscard]] bool RunUntilDead();
    /// Puts the first Zuplet in the air.
    void Throw(Vec3 from, Vec3 velocity);
    /// Moves any creature, which then joins the network anew.
    static void Place(Character& creature, Vec3 position, Vec3 facing);

    /// A phone that does not hold that trap, posing as its holder.
    Holder ImpostorFor(std::string_view trap);

private:
    Ref<ZupletPS4> first;
};
