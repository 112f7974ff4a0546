/*
 * Hands the creature types to the registry, one `Add` for each class. The class is passed only as
 * the template argument, so a new class needs a line of its own here, even when its base class is
 * already listed, and its header among the includes. Components and assets go through the same
 * call. The list has two blocks, the second for the viruses, and each is sorted by name.
 */
#include "creatures/RegisterCreatures.h"

#include "creatures/CharacterStates.h"
#include "creatures/RandomSfx.h"
#include "creatures/ZupletSfxPack.h"
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/ProceduralConfig.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletPalette.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/paths/PathManager.h"
#include "creatures/paths/PathMapper.h"
#include "creatures/paths/SpringWayPoint.h"
#include "creatures/paths/WayPoint.h"
#include "creatures/sensors/CharacterDetector.h"
#include "creatures/sensors/FloorDetector.h"
#include "creatures/sensors/ObstacleDetector.h"
#include "creatures/states/AppearingPipe.h"
#include "creatures/states/BeingEaten.h"
#include "creatures/states/Dancing.h"
#include "creatures/states/Dying.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/EnteringTube.h"
#include "creatures/states/Falling.h"
#include "creatures/states/GameFinished.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Jumping.h"
#include "creatures/states/Landing.h"
#include "creatures/states/Laughing.h"
#include "creatures/states/Ouching.h"
#include "creatures/states/Stunned.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/EatZupletDetector.h"
#include "creatures/virus/VirusAffect.h"
#include "creatures/virus/VirusExplode.h"
#include "creatures/virus/VirusFX.h"
#include "creatures/virus/VirusFly.h"
#include "creatures/virus/VirusLicker.h"
#include "creatures/virus/VirusPS4.h"
#include "creatures/virus/VirusParticleEffects.h"
#include "creatures/virus/VirusStates.h"
#include "creatures/virus/VirusTriggerDetector.h"
#include "creatures/virus/snot/Alert.h"
#include "creatures/virus/snot/Shooting.h"
#include "creatures/virus/snot/SnotProjectile.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/snot/VirusSnotStates.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "creatures/virus/states/Angry.h"
#include "creatures/virus/states/Eating.h"
#include "creatures/virus/states/VirusDying.h"
#include "creatures/virus/states/VirusEventState.h"
#include "creatures/virus/states/VirusGameFinished.h"
#include "creatures/virus/states/VirusOuching.h"
#include "creatures/virus/states/VirusStunned.h"
#include "creatures/visuals/AnimationFaceSetter.h"
#include "creatures/visuals/CharacterFX.h"
#include "creatures/visuals/FaceTheAudience.h"
#include "creatures/visuals/FacialAnimationController.h"
#include "creatures/visuals/FxAnimationEvents.h"
#include "creatures/visuals/MergedBone.h"
#include "creatures/visuals/ZupletFX.h"
#include "creatures/visuals/ZupletHandledDancing.h"
#include "creatures/visuals/ZupletMenu.h"
#include "creatures/visuals/ZupletShadowProjector.h"
#include "creatures/visuals/ZupletTrail.h"
#include "creatures/zuplet/ItemCollector.h"
#include "creatures/zuplet/ZupletDying.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "creatures/zuplet/ZupletStates.h"
#include "engine/data/Registry.h"

void RegisterCreatures(Registry& registry)
{
    // Capitals sort before small letters, which is why `ZupletPS4` stands before `ZupletPalette`
    // and, in the second block, `EatZupletDetector` before `Eating`.
    registry.Add<AnimationFaceSetter>();
    registry.Add<AppearingPipe>();
    registry.Add<BeingEaten>();
    registry.Add<CharacterDetector>();
    registry.Add<CharacterFX>();
    // The sorting takes no account of which type refers to which: `CharacterStates` comes before
    // `Dying`, to which one of its fields refers.
    registry.Add<CharacterStates>();
    registry.Add<Dancing>();
    registry.Add<Dying>();
    registry.Add<EnteringTeleport>();
    registry.Add<EnteringTube>();
    registry.Add<FaceTheAudience>();
    registry.Add<FacialAnimationController>();
    // No include bears this name; the class comes in with one of the other headers. The same goes
    // for `HatCollider`, `ItemCollectorServer` and several more below, so look for the class
    // itself before adding an include.
    registry.Add<FakeSpine>();
    registry.Add<Falling>();
    registry.Add<FloorDetector>();
    registry.Add<FxAnimationEvents>();
    registry.Add<GameFinished>();
    registry.Add<HatCollider>();
    registry.Add<Idling>();
    registry.Add<ItemCollector>();
    registry.Add<ItemCollectorServer>();
    registry.Add<Jumping>();
    registry.Add<Landing>();
    // Listed here and not with the viruses, although laughing is an event that only they act on:
    // its header lies with the general states.
    registry.Add<Laughing>();
    registry.Add<MergedBone>();
    registry.Add<ObstacleDetector>();
    registry.Add<Ouching>();
    registry.Add<PathFinder>();
    registry.Add<PathManager>();
    registry.Add<PathMapper>();
    // Declared in `PortraitFactory.h`. It needs its own line beside the factory, because
    // `CreateNewPortrait` looks for a `Portrait` on the object that it makes from the template.
    registry.Add<Portrait>();
    // `PortraitFactory::MaskMesh` has a `Describe` too but no line here; it occurs only as the
    // element type of the factory's tables.
    registry.Add<PortraitFactory>();
    registry.Add<ProceduralBase>();
    registry.Add<ProceduralConfig>();
    registry.Add<PropDef>();
    registry.Add<PropsDictionary>();
    registry.Add<PropsPalette>();
    // An asset and not a component, like `ZupletSfxPack` below; neither sits on a scene object.
    registry.Add<RandomSfx>();
    registry.Add<SaveGameAssetPack>();
    registry.Add<SaveGameAssetProvider>();
    registry.Add<SpringWayPoint>();
    registry.Add<Stunned>();
    registry.Add<Walking>();
    registry.Add<WayPoint>();
    registry.Add<ZupletDying>();
    registry.Add<ZupletFX>();
    registry.Add<ZupletHandledDancing>();
    registry.Add<ZupletHub>();
    registry.Add<ZupletMenu>();
    registry.Add<ZupletMenuFX>();
    registry.Add<ZupletOuching>();
    registry.Add<ZupletPS4>();
    registry.Add<ZupletPalette>();
    // Lives in a nested namespace; the `using` line at the end of its header makes the short name
    // work here.
    registry.Add<ZupletSfxPack>();
    registry.Add<ZupletShadowProjector>();
    registry.Add<ZupletStates>();
    registry.Add<ZupletTrail>();
    registry.Add<ZupletsFactory>();
    registry.Add<ZupletsGenerator>();

    // The viruses' own types, with the sorting begun afresh. Some, such as `Alert`, `Angry` and
    // `Shooting`, don't say so in their names, so go by the folder of the header when choosing a
    // block.
    registry.Add<Alert>();
    registry.Add<Angry>();
    registry.Add<EatZupletDetector>();
    registry.Add<Eating>();
    registry.Add<Shooting>();
    registry.Add<SnotObstacleDetector>();
    registry.Add<SnotProjectile>();
    registry.Add<SnotZupletDetector>();
    registry.Add<VirusAffect>();
    // Stands beside `Dying` and `ZupletDying` from the first block: each variant of a state is a
    // separate type with its own line.
    registry.Add<VirusDying>();
    registry.Add<VirusEventState>();
    registry.Add<VirusExplode>();
    registry.Add<VirusFX>();
    registry.Add<VirusFly>();
    registry.Add<VirusGameFinished>();
    registry.Add<VirusLicker>();
    registry.Add<VirusOuching>();
    registry.Add<VirusPS4>();
    registry.Add<VirusParticleEffects>();
    registry.Add<VirusSnot>();
    registry.Add<VirusSnotAngry>();
    registry.Add<VirusSnotEventState>();
    registry.Add<VirusSnotFX>();
    registry.Add<VirusSnotIdling>();
    registry.Add<VirusSnotOuch>();
    registry.Add<VirusSnotStunned>();
    registry.Add<VirusSnotZupletDetector>();
    registry.Add<VirusStates>();
    registry.Add<VirusStunned>();
    registry.Add<VirusTriggerDetector>();
}
