#pragma once

#include "level/substates/GameSubstate.h"

class TubeStart;
class ZupletsInGameManager;

/// The game proper: sends the Zuplets in, counts what becomes of them, and decides when the level is over.
class PlayingSubstate final : public GameSubstate {
public:
    static void Describe(Fields<PlayingSubstate>& fields);

    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void ZupletOnPreExitEvent(ZupletPS4& zuplet) override;
    void ZupletRescuedEvent(ZupletPS4& zuplet) override;
    void ZupletDeadEvent(ZupletPS4& zuplet) override;
    void VirusDeadEvent(VirusPS4& virus) override;
    void TimeFasterEvent(bool how) override;
    void SeedRescuedEvent() override;
    void PowerUpAddTimeEvent(Character& character, float addT) override;
    void PowerUpExtraLifeEvent(Character& character) override;
    void GiftCatchedEvent(ZupletPS4& zuplet, PropItem& propItem) override;
    void SeedSPCatchedEvent(ZupletPS4& zuplet) override;
    void LoseGameEvent(bool bLoseByVirus) override;

    bool PlayerWon() const { return MinimumZupletsRescued() && !bVirusLoseGame; }
    bool MinimumZupletsRescued() const { return CanWinWithNZuplets(_numRescuedZuplets); }
    bool CanWinWithNZuplets(int n) const;
    bool AllZupletsDeathOrRescued() const { return _numRescuedZuplets + _numDeadZuplets == _numTotalZuplets; }
    bool AllZupletsRescued() const { return _numRescuedZuplets >= _numTotalZuplets; }
    bool AllSeedsCollected() const;
    bool LoseByVirus() const { return bVirusLoseGame; }
    bool canAddExtraLife() const;
    int numTotalZuplets() const { return _numTotalZuplets; }
    int numRescuedZuplets() const { return _numRescuedZuplets; }
    int numDeadZuplets() const { return _numDeadZuplets; }

    /// Brings the next Zuplet out of the next tube. Empty when there is no such Zuplet or no tube.
    Ref<ZupletPS4> SpawnZuplet();
    /// Queues the Zuplet that died first for another go. Empty when none is dead.
    Ref<ZupletPS4> AddExtraLife();
    Routine AngerViruses(float howMuch, float timeWait);
    /// Lets exactly one of the viruses build up anger.
    void ChangeAngryViruses();

    /// Set while a virus event keeps the Zuplets stunned.
    bool bFreezeSpawn = false;

    Event<ZupletPS4&> onZupletSpawnedEvent;
    /// How near the next spawn is, 0 to 1.
    Event<float> onSpawnTimerEvent;
    Event<int /*numRescuedZuplets*/, ZupletPS4&> onZupletRescuedEvent;
    Event<ZupletPS4&> onZupletDeadEvent;
    Event<int /*numRescuedSeeds*/> onSeedRescuedEvent;
    Event<ZupletPS4&> onZupletResurrectionEvent;
    /// The players did well, which angers the viruses by this much.
    Event<float> onGoodJob;
    Event<VirusPS4&> onVirusDeadEvent;
    Event<> onGiftCatchedEvent;

private:
    ZupletsInGameManager& pool() const;
    /// Empty in a level without start tubes.
    Ref<TubeStart> nextTube() const;
    void StepSpawnTimer();
    void CollectProps(const ZupletPS4& zuplet);

    void CheckGameFinished();
    void CheckPerfect();
    void CheckLastZupletOnPreExit();
    void OnLevelTimeOut() { CheckGameFinished(); }
    void OnVirusEventStart();
    void OnVirusEventFinished();
    void TraceCounters(std::string_view heading) const;

    Ref<SceneObject> catchedSeedTemplate;
    bool _spawning = false;
    std::vector<Ref<TubeStart>> _startTubes;
    int _lastSpawnTube = -1;
    float _spawnTimer = 0;  // seconds to go; a spawn is due once it is negative
    int _numTotalZuplets = 0;
    int _numRescuedZuplets = 0;
    int _numDeadZuplets = 0;
    bool bVirusLoseGame = false;
};
