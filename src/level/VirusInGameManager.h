#pragma once

#include "engine/scene/Component.h"

class CharacterState;
class GameState;
class VirusPS4;

/// The viruses that the designer placed in a level. A dead one stays listed, with its object inactive.
class VirusInGameManager final : public Component {
public:
    static void Describe(Fields<VirusInGameManager>& fields);

    void Init();

    /// In an order that is shuffled once for each attempt.
    const std::vector<Ref<VirusPS4>>& GetAllViruses() const { return allViruses; }
    int GetNumViruses() const { return static_cast<int>(allViruses.size()); }
    int GetNumVirusesAlive() const;
    std::vector<Ref<VirusPS4>> GetLivingViruses() const;
    /// Empty when none can get angry.
    Ref<VirusPS4> GetRandomAngryVirus() const;
    std::vector<Ref<VirusPS4>> GetNotAngryViruses() const;

    template <class State>
    bool AnyVirusOnState() const
    {
        return AnyCurrentState(&detail::IsA<State>);
    }

    Event<VirusPS4&> onVirusSpawnedEvent;

private:
    static bool IsAlive(const Ref<VirusPS4>& virus);
    bool AnyCurrentState(detail::ComponentTest test) const;

    Ref<GameState> gameState;
    std::vector<Ref<VirusPS4>> allViruses;
};
