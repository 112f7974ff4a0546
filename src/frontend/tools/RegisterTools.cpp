/*
 * Adds the test and showcase components to the registry.
 */
#include "frontend/tools/RegisterTools.h"

#include "engine/data/Registry.h"
#include "frontend/tools/AnimatorLaunchTest.h"
#include "frontend/tools/ContentBundleLoader.h"
#include "frontend/tools/CustomZupletSkins.h"
#include "frontend/tools/DebugMarkers.h"
#include "frontend/tools/FollowingCamera.h"
#include "frontend/tools/LevelDebugger.h"
#include "frontend/tools/ScreenTesters.h"

void RegisterTools(Registry& registry)
{
    registry.Add<AnimatorLaunchTest>();
    registry.Add<ScoreSceneTester>();
    registry.Add<AlbumTester>();
    // SkinElement has no entry, since it is a plain struct inside CustomZupletSkins and not a
    // component.
    registry.Add<CustomZupletSkin>();
    registry.Add<CustomZupletSkins>();
    registry.Add<CustomWorld>();
    registry.Add<FollowingCamera>();
    // The base class is registered beside its subclass. On its own it loads and parses a bundle,
    // but its OnLoad ignores the asset.
    registry.Add<ContentBundleLoader>();
    registry.Add<MeshBundleLoader>();
    registry.Add<LevelDebugger>();
    registry.Add<DebugWindow>();
    registry.Add<NetworkDebugWindow>();
    registry.Add<KeepChildrenPositions>();
    registry.Add<ArrowsFade>();
}
