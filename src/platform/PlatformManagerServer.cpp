/*
 * Connects the platform services when the component is created: saves and trophies come from one
 * provider, desktop features from a dummy that can be replaced afterwards.
 */
#include "platform/PlatformManagerServer.h"

#include "platform/save/SaveHandler.h"
#include "platform/services/AirConsolePlatformManager.h"
#include "platform/services/DummyPlatformManagerServer.h"

void PlatformManagerServer::OnCreate()
{
    instance = this;
    Init(SaveHandler::instance);
}

void PlatformManagerServer::Init(Ref<ISaveHandler> saveHandler)
{
    // Running the rest again would undo what SetTrophyManager and SetDesktopFeatures had put in
    // place.
    if (_isInit) {
        Log::Warning("[PLATFORMMANAGER] WARNING: Calling Init() on an already initialized PlatformManagerServer. "
                     "Ignoring call.");
        return;
    }
    _platformManager = Vantor::Platform::AirConsoler::AirConsolePlatformManager::Get();
    _desktopFeatures = Vantor::Platform::Dummy::DummyPlatformManagerServer::Get();
    _platformManager->InitHandler(saveHandler);
    _trophyManager = _platformManager->TrophyManager();
    _isInit = true;
}
