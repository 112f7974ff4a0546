/*
 * Polls on each frame until the platform and its access point are both idle, then starts analytics
 * and the progression and fades to the configured scene.
 */
#include "platform/IntroManager.h"

#include "foundation/MainSystem.h"
#include "foundation/effects/SceneFader.h"
#include "platform/PlatformManagerServer.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "progression/GameProgression.h"

void IntroManager::Describe(Fields<IntroManager>& fields)
{
    fields.Add("_sceneToLoad", &IntroManager::_sceneToLoad);
}

void IntroManager::OnFrame()
{
    const PlatformManagerServer& platform = *PlatformManagerServer::instance;
    if (_isPlatformReady || platform.Busy() || platform.DesktopFeatures()->AccessPoint()->IsBusy())
        return;
    // Set before the work below, so later frames return early and the start runs only once.
    _isPlatformReady = true;

    // Analytics first, so that they hear of a new game.
    MainSystem::simpleGoogleAnalytics()->InitAnalytics();
    GameProgression::instance->Init();
    SceneFader::instance->FadeToScene(_sceneToLoad, SceneFader::FadeType::Short, true, true);
}
