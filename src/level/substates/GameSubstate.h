#pragma once

#include "engine/scene/Component.h"

class Character;
class GameState;
class GameSubstates;
class PropItem;
class ZupletPS4;
class ZupletsLevel;
class VirusPS4;

/// A stage of a level, entered by activating its object. Whatever happens in the level is reported to the current one,
/// and only play acts on it. A report may end the level before it returns.
class GameSubstate : public Component {
public:
    static void Describe(Fields<GameSubstate>& fields);

    /// At the start of the level, before any substate is entered.
    virtual void Init();

    /// The Zuplet has chosen the exit as its next waypoint.
    virtual void ZupletOnPreExitEvent(ZupletPS4& /*zuplet*/) {}
    virtual void ZupletRescuedEvent(ZupletPS4& /*zuplet*/) {}
    virtual void ZupletDeadEvent(ZupletPS4& /*zuplet*/) {}
    virtual void VirusDeadEvent(VirusPS4& /*virus*/) {}
    virtual void TimeFasterEvent(bool /*how*/) {}
    virtual void SeedRescuedEvent() {}
    virtual void PowerUpAddTimeEvent(Character& /*character*/, float /*addT*/) {}
    virtual void PowerUpExtraLifeEvent(Character& /*character*/) {}
    virtual void GiftCatchedEvent(ZupletPS4& /*zuplet*/, PropItem& /*propItem*/) {}
    virtual void SeedSPCatchedEvent(ZupletPS4& /*zuplet*/) {}
    virtual void LoseGameEvent(bool /*bLoseByVirus*/) {}

protected:
    Ref<GameSubstates> gameSubstates;
    bool trace = false;
    Ref<GameState> gameState;
    Ref<ZupletsLevel> zupletsLevel;
};
