#pragma once

#include "foundation/Singleton.h"
#include "platform/services/IPlatformManager.h"

#include <filesystem>

namespace Vantor::Platform::Desktop {

/// Keeps the save in a file of the data folder, loading and storing at once.
class DesktopSaveManager final : public Singleton<DesktopSaveManager>, public ISaveManager {
public:
    static constexpr const char* kSaveFileName = "save.dat";

    void Init() override {}
    void InitHandler(Ref<ISaveHandler> saveHandler) override;
    void AutoSave(bool retryIfFailed) override;
    void DeleteSaveGame() override;

private:
    Ref<ISaveHandler> _saveHandler;
    std::filesystem::path kSaveFileFullPath;
    bool isFileUnread = false;  // it is there, but could not be opened
};

class DesktopTrophyManager final : public Singleton<DesktopTrophyManager>, public ITrophyManager {
public:
    bool IsBusy() const { return false; }
    void SetTrophyAwarded(int /*id*/) {}

    void Init() override {}
    void UnlockTrophy(int id) override { LogUnlocking(id); }
    bool IsTrophyAwarded(int /*id*/) const override { return true; }
};

/// The platform of a build without the phone link's storage.
class DesktopPlatformManager final : public Singleton<DesktopPlatformManager>, public IPlatformManager {
public:
    void Init() override {}
    Ref<ITrophyManager> TrophyManager() override { return DesktopTrophyManager::Get(); }
    Ref<ISaveManager> SaveManager() override { return DesktopSaveManager::Get(); }
    bool Busy() override { return false; }
};

}  // namespace Vantor::Platform::Desktop
