/*
 * Adds the progression components to a registry; GameProgression itself is abstract, so its host
 * version goes in.
 */
#include "progression/RegisterProgression.h"

#include "engine/data/Registry.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/TrophyChecker.h"

void RegisterProgression(Registry& registry)
{
    registry.Add<GameProgressionServer>();
    registry.Add<GameSession>();
    registry.Add<TrophyChecker>();
}
