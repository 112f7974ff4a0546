#pragma once

#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "support/TestWorld.h"

/// Real Zuplets on a bare piece of network, with no level around them: so nobody may die or be rescued here.
class Yard : public TestWorld {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    /// `pieces` is a YAML list of objects.
    explicit Yard(std::string_view pieces, std::uint64_t seed = 1, const Files& files = {});

    /// A Zuplet that starts to walk once it has appeared.
    ZupletPS4& Place(Vec3 position, Vec3 facing = Vec3::Right());
    /// The same, after its appearance and its first steps.
    ZupletPS4& Walker(Vec3 position, Vec3 facing = Vec3::Right());
    /// Puts a walker into the air.
    static void Drop(ZupletPS4& zuplet, Vec3 from);

    template <class State>
    [[nodiscard]] bool RunUntilIn(const Character& creature, Duration limit = 10s)
    {
        return RunUntil([&] { return creature.states->IsInState<State>(); }, limit);
    }
};

/// Whether the body animator is in that state.
bool IsPlaying(const Character& creature, std::string_view state);
