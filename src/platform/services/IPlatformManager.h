#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace Vantor::Platform {

/// The game's side of saving: it makes and reads the bytes that a platform stores.
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    virtual void Init() = 0;
    virtual std::string GetDataToSave() = 0;
    virtual void LoadRetrievedData(std::string_view data) = 0;
    virtual void ClearSave() = 0;
};

class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    /// Starts loading what is stored. Without a handler nothing is ever loaded or saved.
    virtual void InitHandler(Ref<ISaveHandler> saveHandler) = 0;
    /// Call it after every change of progress. A failure is logged, never thrown.
    virtual void AutoSave(bool retryIfFailed) = 0;
    /// A turn for a platform that has to be polled. Not the component's own frame hook, which the engine calls.
    virtual void OnPlatformFrame() {}
    virtual void DeleteSaveGame() = 0;
};

class ITrophyManager {
public:
    virtual ~ITrophyManager() = default;

    virtual void Init() = 0;
    virtual void UnlockTrophy(int id) = 0;
    virtual bool IsTrophyAwarded(int id) const = 0;

protected:
    static void LogUnlocking(int id) { Log::Info("[INFO] [TROPHIES]: Unlocking Trophy {} ...", id); }
};

/// Where one platform keeps saves and trophies.
class IPlatformManager {
public:
    virtual ~IPlatformManager() = default;

    virtual Ref<ITrophyManager> TrophyManager() = 0;
    virtual Ref<ISaveManager> SaveManager() = 0;
    /// The stored save has yet to arrive.
    virtual bool Busy() = 0;

    void InitHandler(Ref<ISaveHandler> saveHandler) { SaveManager()->InitHandler(saveHandler); }
    void OnPlatformFrame() { SaveManager()->OnPlatformFrame(); }

    Event<const std::exception&> OnPluginError;
};

}  // namespace Vantor::Platform

using Vantor::Platform::IPlatformManager;
using Vantor::Platform::ISaveHandler;
using Vantor::Platform::ISaveManager;
using Vantor::Platform::ITrophyManager;
