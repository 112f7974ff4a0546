/*
 * Adds the platform's assets, components and video types to the registry that the caller hands in.
 */
#include "platform/RegisterPlatform.h"

#include "engine/data/Registry.h"
#include "platform/AssetData.h"
#include "platform/IntroManager.h"
#include "platform/PlatformManagerServer.h"
#include "platform/World.h"
#include "platform/analytics/ServerGoogleAnalytics.h"
#include "platform/save/SaveHandler.h"
#include "platform/save/UserTracker.h"
#include "platform/video/PS4VideoPlayback.h"
#include "platform/video/VideoPlayerEngine.h"
#include "platform/video/ZupletsVideo.h"

void RegisterPlatform(Registry& registry)
{
    registry.Add<AssetData>();
    registry.Add<AssetDataDictionary>();
    registry.Add<IntroManager>();
    registry.Add<PlatformManagerServer>();
    registry.Add<SaveHandler>();
    // The host's client and its base class are both registered, as each is a type of its own. The
    // base can stand alone, since its GetCustomAnalyticsDimensionPS4 has a body that returns empty
    // text.
    registry.Add<ServerGoogleAnalytics>();
    registry.Add<SimpleGoogleAnalytics>();
    registry.Add<UserTracker>();
    registry.Add<World>();
    registry.Add<ZupletsVideo>();
    registry.Add<VideoPlayerEngine>();
    registry.Add<Vantor::Video::PS4VideoPlayback>();
    registry.Add<Vantor::Video::PS4VideoPlaybackSettings>();
}
