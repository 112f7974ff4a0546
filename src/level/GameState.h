#pragma once

#include "engine/scene/Component.h"

class FastForwardHandler;
class GameSubstates;
class LevelCommon;
class PropDef;
class AudioClip;
class Timer;
class VirusInGameManager;
class ZupletsGenerator;
class ZupletsInGameManager;

/// A level's state: its creatures, its timer and the substate that it is in.
class GameState final : public Component {
public:
    static void Describe(Fields<GameState>& fields);

    /// Fills the pools and opens the level.
    void Init();

    Ref<LevelCommon> levelCommon;
    Ref<ZupletsInGameManager> zupletsInGameManager;
    Ref<VirusInGameManager> virusInGameManager;
    Ref<GameSubstates> gameSubstates;
    Ref<ZupletsGenerator> _zupletsGenerator;
    std::shared_ptr<AudioClip> _winSfx;
    std::shared_ptr<AudioClip> _loseSfx;
    Ref<Timer> _levelTimer;
    Ref<FastForwardHandler> fastForwardHandler;
    /// New props that rescued Zuplets have carried out. A win unlocks them.
    std::vector<std::shared_ptr<PropDef>> propDefsCollected;

private:
    bool trace = false;
};
