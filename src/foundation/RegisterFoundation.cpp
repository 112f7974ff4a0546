/*
 * Adds the foundation's component types to the registry it is given, one `Add` for each type, and
 * keeps no state of its own. The calls stand in byte order of the type names, capitals before
 * small letters. A new component takes a line at its place there and its header among the
 * includes.
 */
#include "foundation/RegisterFoundation.h"

#include "engine/data/Registry.h"
#include "foundation/AsyncUtils.h"
#include "foundation/DontDestroy.h"
#include "foundation/MainSystem.h"
#include "foundation/MainSystemServer.h"
#include "foundation/animation/AnimStateOnEnd.h"
#include "foundation/animation/AnimatedMaterial.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/animation/AnimatorPoser.h"
#include "foundation/animation/BehaviourEvents.h"
#include "foundation/animation/Billboard.h"
#include "foundation/animation/TextureOffsetAnim.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/audio/EffectAmplitude.h"
#include "foundation/audio/Sfx.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectLauncher.h"
#include "foundation/effects/EffectPack.h"
#include "foundation/effects/EffectTracker.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/FullScreenGlitch.h"
#include "foundation/effects/GridShadingController.h"
#include "foundation/effects/SceneFader.h"
#include "foundation/effects/Snitch.h"
#include "foundation/effects/ZupletLauncher.h"
#include "foundation/interpolation/FovInterpolator.h"
#include "foundation/interpolation/PositionInterpolator.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "foundation/interpolation/ScaleInterpolator.h"
#include "foundation/interpolation/SplineInterpolator.h"
#include "foundation/interpolation/SplinePath.h"
#include "foundation/interpolation/Trackers.h"
#include "foundation/time/FirstFrameDeltaCorrector.h"
#include "foundation/time/TimeScaleInterpolator.h"
#include "foundation/time/TimeScaler.h"
#include "foundation/time/Timer.h"
#include "foundation/utilities/DeactivateAllRenderers.h"
#include "foundation/utilities/EnableNotifier.h"
#include "foundation/utilities/LoadScene.h"
#include "foundation/utilities/Markers.h"
#include "foundation/utilities/ObjectActivator.h"
#include "foundation/utilities/PointerSensors.h"
#include "foundation/utilities/Rotate.h"
#include "foundation/utilities/ScreenManager.h"
#include "foundation/utilities/TestPortSetter.h"

void RegisterFoundation(Registry& registry)
{
    // The capital `S` sorts before the small `a` of `AnimatedMaterial`. No include bears the name
    // of this type or the next; the nearest is `AnimStateOnEnd.h`.
    registry.Add<AnimStateDestroyOnEnd>();
    registry.Add<AnimStateDisableOnEnd>();
    registry.Add<AnimatedMaterial>();
    registry.Add<AnimatorControllerWrapper>();
    registry.Add<AnimatorPoser>();
    registry.Add<AsyncUtils>();
    registry.Add<AudioManager>();
    registry.Add<AudioPlayer>();
    registry.Add<BehaviourEvents>();
    registry.Add<Billboard>();
    // Some types have no include named after them, so search by type and not by file name: this
    // one, `DrawEditorIcon`, `Dummy`, `OnMouseOverBool`, `RectContains` and `RenderUICamera` are
    // such.
    registry.Add<BoxColliderGizmos>();
    registry.Add<DeactivateAllRenderers>();
    // `MainSystem` makes its own object persistent as it is created, so a service root needs no
    // `DontDestroy` beside it.
    registry.Add<DontDestroy>();
    registry.Add<DrawEditorIcon>();
    registry.Add<Dummy>();
    registry.Add<Effect>();
    registry.Add<EffectAmplitude>();
    registry.Add<EffectLauncher>();
    registry.Add<EffectPack>();
    registry.Add<EffectSnitch>();
    registry.Add<EffectTracker>();
    // Comes after `EffectTracker` because the small `s` sorts after the capital `T`.
    registry.Add<EffectsManager>();
    registry.Add<EnableNotifier>();
    registry.Add<FadeUI>();
    registry.Add<FirstFrameDeltaCorrector>();
    registry.Add<FovInterpolator>();
    registry.Add<FullScreenGlitch>();
    registry.Add<GridShadingController>();
    registry.Add<LoadScene>();
    // The base is registered beside its subclass, and it can be created by itself, since its
    // `Init` has an empty body and is not pure. The two share `MainSystem::instance`: whichever
    // root is created first holds it, and a second one of either type destroys its object.
    registry.Add<MainSystem>();
    registry.Add<MainSystemServer>();
    registry.Add<ObjectActivator>();
    registry.Add<OnMouseOverBool>();
    registry.Add<PositionInterpolator>();
    registry.Add<PositionTracker>();
    registry.Add<RectContains>();
    registry.Add<RenderUICamera>();
    registry.Add<Rotate>();
    registry.Add<RotationInterpolator>();
    registry.Add<RotationTracker>();
    registry.Add<ScaleInterpolator>();
    registry.Add<SceneFader>();
    registry.Add<ScreenManager>();
    registry.Add<Sfx>();
    registry.Add<Snitch>();
    registry.Add<SplineInterpolator>();
    registry.Add<SplinePath>();
    registry.Add<TestPortSetter>();
    registry.Add<TextureOffsetAnim>();
    registry.Add<TextureOffsetAnimUI>();
    registry.Add<TimeScaleInterpolator>();
    registry.Add<TimeScaler>();
    registry.Add<Timer>();
    registry.Add<ZupletLauncher>();
}
