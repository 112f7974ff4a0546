#include "traps/RegisterTraps.h"

#include "engine/data/Registry.h"
#include "traps/LevelAuthoring.h"
#include "traps/Trap.h"
#include "traps/World3D.h"
#include "traps/blocks/TrapBlockVertical.h"
#include "traps/blocks/TrapSlidingBlock.h"
#include "traps/bridges/BridgeController.h"
#include "traps/bridges/TrapBridge.h"
#include "traps/controls/FakeControllers.h"
#include "traps/controls/LevelControls.h"
#include "traps/doors/TrapDoor.h"
#include "traps/doors/TrapDoorTrigger.h"
#include "traps/flow/TrapConveyorBelt.h"
#include "traps/items/Items.h"
#include "traps/items/Seed.h"
#include "traps/volumes/DeathTrigger.h"
#include "traps/volumes/JoinPathTrigger.h"
#include "traps/volumes/JumpBlock.h"
#include "traps/volumes/LandingBlock.h"
#include "traps/volumes/TubeExit.h"
#include "traps/volumes/TubeStart.h"
#include "traps/volumes/VelocityLimiters.h"
#include "traps/volumes/ZupletTrigger.h"

void RegisterTraps(Registry& registry)
{
    registry.Add<Seed>();
    registry.Add<Platform>();
    registry.Add<Trap>();
    registry.Add<World3D>();
    registry.Add<TrapConfigLongBase>();
    registry.Add<TrapConfigLongPiston>();
    registry.Add<DeathBoundingBox>();
    registry.Add<LevelControls>();
    registry.Add<FakeController>();
    registry.Add<FakeTapController>();
    registry.Add<FakeAccelGyroController>();
    registry.Add<FakeSlideController>();
    registry.Add<FakeSpinController>();
    registry.Add<FakeControls>();
    registry.Add<TrapBlock>();
    registry.Add<TrapBlockVertical>();
    registry.Add<TrapSlidingBlock>();
    registry.Add<FloorCubeTrap>();
    registry.Add<KillCubeTrap>();
    registry.Add<BlockVelocityLimiter>();
    registry.Add<BlockVerticalVelocityLimiter>();
    registry.Add<TrapBridge>();
    registry.Add<SideBlock>();
    registry.Add<BridgeController>();
    registry.Add<BirdgePlattform>();
    registry.Add<BridgeVelocityLimitBox>();
    registry.Add<TrapDoor>();
    registry.Add<TrapDoorTrigger>();
    registry.Add<TrapConveyorBelt>();
    registry.Add<Items>();
    registry.Add<DeathTrigger>();
    registry.Add<TubeStart>();
    registry.Add<TubeStartTrigger>();
    registry.Add<TubeExit>();
    registry.Add<ZupletTrigger>();
    registry.Add<JumpBlock>();
    registry.Add<JumpBlockConveyorBelt>();
    registry.Add<LandingBlock>();
    registry.Add<JoinPathTrigger>();
    registry.Add<VelocityLimiterTrigger>();
    registry.Add<VelocityLimiterOnCollisionExit>();
}
