#pragma once

#include "creatures/CharacterStates.h"
#include "creatures/virus/VirusPS4.h"
#include "support/game/TestParty.h"

/// A level in play that is one long lane along x, from a start tube at -6 to an exit at 12. Viruses patrol
/// it from -4 to 10.
class VirusLane : public TestParty {
public:
    struct Shape {
        int players = 2;
        float spawnTime = 100;  // by default a single Zuplet comes out
    };

    /// `pieces` is a YAML list of objects, one on each line.
    explicit VirusLane(std::string_view pieces) : VirusLane(pieces, Shape()) {}
    VirusLane(std::string_view pieces, Shape shape);

    /// The first in the scene.
    VirusPS4& virus() const { return Get<VirusPS4>(); }

    /// A condition on the state of the first virus.
    template <class State>
    std::function<bool()> VirusIs() const
    {
        return [this] { return virus().states->IsInState<State>(); };
    }

    /// Saves a screenshot.
    void Photograph(const std::string& name) const;
};
