/*
 * Sets up a level's creatures and counters, then hands control to the substates, beginning with
 * the camera traveling. `LevelCommon::Init` calls `Init` after the controls and the UI have been
 * set up.
 */
#include "level/GameState.h"

#include "creatures/generation/ZupletsGenerator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "foundation/time/Timer.h"
#include "level/FastForwardHandler.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "progression/GameSession.h"
#include "traps/items/SP_Seed.h"
#include "traps/items/Seed.h"

void GameState::Describe(Fields<GameState>& fields)
{
    fields.Add("levelCommon", &GameState::levelCommon);
    fields.Add("zupletsInGameManager", &GameState::zupletsInGameManager);
    fields.Add("virusInGameManager", &GameState::virusInGameManager);
    fields.Add("gameSubstates", &GameState::gameSubstates);
    fields.Add("_zupletsGenerator", &GameState::_zupletsGenerator);
    fields.Add("_winSfx", &GameState::_winSfx);
    fields.Add("_loseSfx", &GameState::_loseSfx);
    fields.Add("_levelTimer", &GameState::_levelTimer);
    fields.Add("fastForwardHandler", &GameState::fastForwardHandler);
    fields.Add("trace", &GameState::trace);
}

void GameState::Init()
{
    zupletsInGameManager->Init();
    virusInGameManager->Init();
    // Both seed classes count towards the session's total: 2 of `Seed` and 1 of `SP_Seed` make 3.
    // The number comes from the scene, so seeds have to be in it by now.
    const auto numSeeds = static_cast<int>(Scenes::FindAll<Seed>().size() + Scenes::FindAll<SP_Seed>().size());
    GameSession::instance->numTotalSeeds = numSeeds;
    // A win unlocks what is in this list, so it must start empty.
    propDefsCollected.clear();
    if (trace)
        Log::Info("[GameState] {} Zuplets, {} viruses, {} seeds", zupletsInGameManager->GetNumTotalZupletsIngame(),
                  virusInGameManager->GetNumViruses(), numSeeds);

    // Left until last, so that the first substate finds the creature managers initialised and the
    // seed total set. The substates need their own `Init` before one can be entered.
    gameSubstates->Init();
    gameSubstates->ChangeState(gameSubstates->cameraTravelingSubstate);
}
