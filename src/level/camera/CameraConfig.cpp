/*
 * Finds the camera director when first asked, starts it, and hands it to each seed in the level.
 */
#include "level/camera/CameraConfig.h"

#include "engine/scene/Scenes.h"
#include "level/camera/LevelCamera.h"
#include "traps/items/Seed.h"

void CameraConfig::OnCreate()
{
    // Without a director there is nothing to start, and the seeds are left untouched.
    if (!levelCamera())
        return;
    levelCamera()->Init();
    InitialiseSeedsCamera();
}

Ref<LevelCamera> CameraConfig::levelCamera() const
{
    // Only a successful search is remembered; an empty result leads to a new search on the next
    // call.
    if (!director)
        director = Scenes::Find<LevelCamera>(Search::All);
    return director;
}

void CameraConfig::InitialiseSeedsCamera() const
{
    // Reads the stored reference directly, which OnCreate has filled by calling levelCamera()
    // beforehand.
    for (const Ref<Seed>& seed : Scenes::FindAll<Seed>(Search::All))
        seed->levelCamera = director;
}
