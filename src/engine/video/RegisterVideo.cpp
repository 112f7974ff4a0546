/*
 * Adds the video code's component, `VideoPlayer`, to the registry it is given.
 */
#include "engine/video/RegisterVideo.h"

#include "engine/data/Registry.h"
#include "engine/video/VideoPlayer.h"

void RegisterVideo(Registry& registry)
{
    registry.Add<VideoPlayer>();
}
