/*
 * Brings a level up and passes its milestones on to the parts that act on them. OnCreate publishes
 * the instance, finds the pieces, connects to the input hub and starts LevelCommon; OnBegin
 * rehearses the shaders and hooks up the pause screen. The other methods forward to LevelCommon,
 * the camera director or World3D and keep no record of how far the level has got, so the callers
 * are responsible for the order.
 */
#include "level/ZupletsLevel.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "foundation/effects/GridShadingController.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "level/LevelCommon.h"
#include "level/camera/CameraConfig.h"
#include "level/camera/LevelCamera.h"
#include "traps/World3D.h"

namespace {

/// While the screen is still dark: in software, a shader's first use stops the game for a tenth of a second.
void RehearsePicture()
{
    Graphics& graphics = Engine::Get<Graphics>();
    // Without a window there is no picture to prepare, so the search through the scene is skipped
    // as well.
    if (!graphics.hasWindow())
        return;
    std::vector<std::shared_ptr<Material>> dissolves;
    for (const auto& shading : Scenes::FindAll<GridShadingController>(Search::All))
        std::ranges::move(shading->SampleMaterials(), std::back_inserter(dissolves));
    graphics.Rehearse(std::move(dissolves));
}

}  // namespace

// Lists what can be set from outside. The static instance is not among them, because OnCreate sets
// it.
void ZupletsLevel::Describe(Fields<ZupletsLevel>& fields)
{
    fields.Add("levelCommon", &ZupletsLevel::levelCommon);
    fields.Add("cameraConfig", &ZupletsLevel::cameraConfig);
    fields.Add("world3D", &ZupletsLevel::world3D);
    fields.Add("_spawnMode", &ZupletsLevel::_spawnMode);
    fields.Add("_numSpawned", &ZupletsLevel::_numSpawned);
    fields.Add("_spawnTime", &ZupletsLevel::_spawnTime);
    fields.Add("_levelTime", &ZupletsLevel::_levelTime);
    fields.Add("_countDown", &ZupletsLevel::_countDown);
    fields.Add("_minimumZupletsRescuedToWin", &ZupletsLevel::_minimumZupletsRescuedToWin);
    fields.Add("_showWinLoseScene", &ZupletsLevel::_showWinLoseScene);
    fields.Add("_endlessZuplets", &ZupletsLevel::_endlessZuplets);
}

void ZupletsLevel::OnCreate()
{
    // Set before anything else, so that code reached from the calls below can already find the
    // level through it.
    instance = this;
    // A piece that was assigned beforehand is kept; the search among the children only fills a
    // gap. The same goes for the next two.
    if (!levelCommon)
        levelCommon = GetComponentInChildren<LevelCommon>();
    if (!cameraConfig)
        cameraConfig = GetComponentInChildren<CameraConfig>();
    if (!world3D)
        world3D = GetComponentInChildren<World3D>();

    ServerInputManager& hub = *ServerInputManager::instance;
    hub.AddQueuedConnections();
    hub.onDeviceDisconnected.Subscribe(this, &ZupletsLevel::OnDeviceDisconnected);
    hub.onPlayerProfile.Subscribe(this, &ZupletsLevel::OnPlayerProfile);
    hub.CheckHideHostDiscoveryServer();
    // Comes last, once the pieces are found, the queued connections are added and both handlers
    // are subscribed.
    levelCommon->Init();
}

void ZupletsLevel::OnBegin()
{
    // Stands before the early return below, so that a level without a pause screen is rehearsed
    // too.
    RehearsePicture();

    const Ref<SimplePauseScreen> overlay = SimplePauseScreen::instance;
    if (!overlay)
        return;
    overlay->CheckDisconnections();
    overlay->onPause.Subscribe(this, &ZupletsLevel::Pause);
    overlay->onResume.Subscribe(this, &ZupletsLevel::Resume);
}

Ref<LevelCamera> ZupletsLevel::levelCamera() const
{
    // Asks the config each time instead of keeping a second reference; the config looks the
    // director up when first asked.
    return cameraConfig->levelCamera();
}

void ZupletsLevel::InitialCameraTravelingDone()
{
    levelCommon->InitialCameraTravelingDone();
}

void ZupletsLevel::FinishingLevel()
{
    world3D->FinishingLevel();
}

void ZupletsLevel::WiningLevel(Ref<ZupletPS4> lastZuplet)
{
    levelCamera()->WiningLevel(lastZuplet);
}

void ZupletsLevel::LosingLevel(Ref<SceneObject> lastZupletTrans)
{
    levelCamera()->LosingLevel(lastZupletTrans);
}

void ZupletsLevel::LevelFinished(bool playerWon)
{
    levelCamera()->LevelFinished(playerWon);
    // After a win the whole world is switched off, while after a loss it stays active. The camera
    // is told first, while the world is still as play left it.
    world3D->object().SetActive(!playerWon);
}

void ZupletsLevel::Pause()
{
    ServerInputManager::instance->states->ResetInputAllAtOnce();
    levelCommon->Pause();
    world3D->Pause();
}

void ZupletsLevel::Resume()
{
    world3D->Resume();
}

void ZupletsLevel::OnDeviceDisconnected(const DevicePtr& device)
{
    world3D->OnDeviceDisconnected(device);
}

void ZupletsLevel::OnPlayerProfile(const DevicePtr& device)
{
    world3D->OnPlayerProfile(device);
}
