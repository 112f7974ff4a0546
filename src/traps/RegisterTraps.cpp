/*
 * Adds the component types of traps, items, controls and trigger volumes to the registry it is
 * given, one call for each type. The list is flat and has no conditions, and its groups loosely
 * follow the folders of the includes above. Each call names a single type, which is why base
 * classes stand beside the classes built on them. A new component needs a line here and a header
 * that brings in its definition.
 */
#include "traps/RegisterTraps.h"

#include "engine/data/Registry.h"
#include "traps/LevelAuthoring.h"
#include "traps/Linkage.h"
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
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/flow/ConveyorBeltPiece.h"
#include "traps/flow/FanAudio.h"
#include "traps/flow/FanBody.h"
#include "traps/flow/TrapArrow.h"
#include "traps/flow/TrapConveyorBelt.h"
#include "traps/flow/TrapFan.h"
#include "traps/flow/ZupletTriggerBox.h"
#include "traps/items/GiftItemConfig.h"
#include "traps/items/Items.h"
#include "traps/items/PowerUp.h"
#include "traps/items/PowerUpActivations.h"
#include "traps/items/PowerUpTeleportSplineGenerator.h"
#include "traps/items/PropItem.h"
#include "traps/items/SP_Seed.h"
#include "traps/items/Seed.h"
#include "traps/launchers/TrapLauncherElasticBed.h"
#include "traps/launchers/TrapLauncherSpring.h"
#include "traps/rotators/JumpBlockGyroPlattform.h"
#include "traps/rotators/RescueJump.h"
#include "traps/rotators/RotationalController.h"
#include "traps/rotators/RotationalControllerVisualFeedback.h"
#include "traps/rotators/TrapBodyRotator.h"
#include "traps/rotators/TrapGyroHorizontal.h"
#include "traps/rotators/TrapGyroVertical.h"
#include "traps/rotators/TrapPiston.h"
#include "traps/teleports/ProtoTraps.h"
#include "traps/teleports/TeleportController.h"
#include "traps/teleports/TrapTeleport.h"
#include "traps/volumes/DeathTrigger.h"
#include "traps/volumes/JoinPathTrigger.h"
#include "traps/volumes/JumpBlock.h"
#include "traps/volumes/LandingBlock.h"
#include "traps/volumes/TubeExit.h"
#include "traps/volumes/TubeStart.h"
#include "traps/volumes/VelocityLimiters.h"
#include "traps/volumes/ZupletTrigger.h"

// Fills the caller's registry in place and keeps no state of its own, so a second call would
// repeat the same `Add` calls.
void RegisterTraps(Registry& registry)
{
    registry.Add<Seed>();
    // `Platform` is the base of `Trap`, but it is a complete component with a `_type` field of its
    // own, so it has its own line. Its definition comes in through traps/Trap.h.
    registry.Add<Platform>();
    registry.Add<Trap>();
    // At creation `World3D` searches the objects below it for `Trap`, `TubeExit` and `Items`,
    // which are registered further along in this same list or just above. Its negative run order
    // lets it do so ahead of the level root.
    registry.Add<World3D>();
    // This and the next two lines add the types from LevelAuthoring.h, which hold fields and have
    // no runtime behaviour. The piston row derives from the plain row and is still added
    // separately.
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
    // A block's fields come in a chain: `TrapBlock` inherits the description of `Trap`, which
    // inherits that of `Platform`. No include here names its header directly, so it arrives
    // through one of the others, and taking an include away can break this line.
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
    // The spelling is that of the class itself, so a rename has to change the declaration and this
    // line together.
    registry.Add<BirdgePlattform>();
    registry.Add<BridgeVelocityLimitBox>();
    registry.Add<TrapDoor>();
    registry.Add<TrapDoorTrigger>();
    // `Linkage` derives straight from `Component` and is no `Trap`, so the world's trap list
    // passes it over and it receives no input, pause or disconnect calls.
    registry.Add<Linkage>();
    registry.Add<TrapElevator>();
    registry.Add<ElevatorPlatform>();
    registry.Add<RailLink>();
    registry.Add<RailLinkSnap>();
    registry.Add<RailLinkDetector>();
    registry.Add<LauncherVertex>();
    registry.Add<TrapLauncher>();
    registry.Add<TrapLauncherSpring>();
    registry.Add<SpringPlattform>();
    registry.Add<TrapLauncherElasticBed>();
    registry.Add<ElasticBedPlattform>();
    registry.Add<TrapBodyRotator>();
    registry.Add<TrapGyroHorizontal>();
    registry.Add<JumpBlockGyroPlattform>();
    registry.Add<TrapGyroVertical>();
    registry.Add<RotationalController>();
    registry.Add<RotationalControllerVisualFeedback>();
    registry.Add<TrapPiston>();
    registry.Add<PistonJump>();
    registry.Add<PistonCollider>();
    registry.Add<RescueJump>();
    registry.Add<TrapConveyorBelt>();
    registry.Add<ConveyorBeltPiece>();
    registry.Add<ConveyorWheel>();
    registry.Add<TrapArrow>();
    registry.Add<TrapFan>();
    registry.Add<FanAudio>();
    registry.Add<FanBody>();
    registry.Add<SideBody>();
    registry.Add<ZupletTriggerBox>();
    registry.Add<TrapTeleport>();
    registry.Add<TeleportTrigger>();
    registry.Add<TeleportController>();
    registry.Add<ProtoStopTrap>();
    registry.Add<ProtoTeleportTrap>();
    // `World3D` looks up one `Items` below itself and passes the end of a level on to it.
    registry.Add<Items>();
    registry.Add<ItemActivationBase>();
    registry.Add<PowerUpActivationAntivirus>();
    registry.Add<PowerUpActivationExtraLife>();
    registry.Add<PowerUpActivationExtraTime>();
    registry.Add<PowerUpActivationHammer>();
    registry.Add<PowerUp>();
    registry.Add<PowerUpProp>();
    registry.Add<PowerUpTeleportSplineGenerator>();
    registry.Add<PropItem>();
    registry.Add<GiftItemConfig>();
    registry.Add<NoMorePropsTrigger>();
    registry.Add<SP_Seed>();
    registry.Add<DeathTrigger>();
    registry.Add<TubeStart>();
    registry.Add<TubeStartTrigger>();
    // `World3D` gathers these into `exitTubes` at creation.
    registry.Add<TubeExit>();
    registry.Add<ZupletTrigger>();
    registry.Add<JumpBlock>();
    registry.Add<JumpBlockConveyorBelt>();
    registry.Add<LandingBlock>();
    registry.Add<JoinPathTrigger>();
    registry.Add<VelocityLimiterTrigger>();
    registry.Add<VelocityLimiterOnCollisionExit>();
}
