#include "level/RegisterLevel.h"

#include "engine/data/Registry.h"
#include "level/FastForwardHandler.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/CameraPath.h"
#include "level/camera/CameraShotsInfo.h"
#include "level/camera/CameraTraveling.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/LoseGameSubstate.h"
#include "level/substates/PlayingSubstate.h"
#include "level/substates/TimeOutSubstate.h"
#include "level/substates/WinGameSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"

void RegisterLevel(Registry& registry)
{
    registry.Add<ZupletsLevel>();
    registry.Add<LevelCommon>();
    registry.Add<GameState>();
    registry.Add<ZupletsInGameManager>();
    registry.Add<VirusInGameManager>();
    registry.Add<FastForwardHandler>();
    registry.Add<GameSubstates>();
    registry.Add<CameraTravelingSubstate>();
    registry.Add<PlayingSubstate>();
    registry.Add<TimeOutSubstate>();
    registry.Add<WinGameSubstate>();
    registry.Add<LoseGameSubstate>();
    registry.Add<CameraTraveling>();
    registry.Add<CameraPath>();
    registry.Add<SplineLocator>();
    registry.Add<CameraShotsHelper>();
    registry.Add<ServerVirusEventsManager>();
}
