#pragma once

#include "support/game/TestParty.h"

#include <list>

/// Plays a level's solution (docs/levels.md has the format) through the party's phones, sending what the page's widgets
/// would. It lives in the level's scene, and ends with it.
class Solution final : public Component {
public:
    struct Handicap {
        /// Seconds from a player's decision to its arrival at the host.
        float lag = 0;
        /// Only the phone that holds this control lags; without it, every phone does.
        std::optional<int> lateControl;
        /// Nobody touches this control.
        std::optional<int> idleControl;
    };

    /// Starts the solution of the level that is in play.
    static Solution& Play(TestParty& party, Handicap handicap);

    void OnFrame() override;

    /// Raised with the trap's object whenever a player works it.
    Event<const SceneObject&> onTrapWorked;

private:
    struct Letter {
        double arrival;
        Holder holder;
        int id;
        Json members;
    };

    Routine RunSteps(DataNode steps);
    Routine RunStep(DataNode step);
    Routine Tap(DataNode step);
    Routine Spin(DataNode step);
    Routine Pull(DataNode step);
    bool Holds(const DataNode& condition) const;
    int CountNear(const DataNode& condition, const DataNode& place) const;
    SceneObject& Find(const DataNode& name) const;
    void Begin(const DataNode& trap) { onTrapWorked(Find(trap)); }
    void Send(const DataNode& trap, int id, Json members);
    float LagOf(const Holder& holder) const;

    TestParty* party = nullptr;
    Handicap handicap;
    std::list<Letter> inFlight;
    mutable std::vector<std::pair<std::string, Ref<SceneObject>>> found;  // by the names that the steps give
};
