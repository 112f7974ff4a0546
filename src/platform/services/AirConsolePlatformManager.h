#pragma once

#include "engine/data/Json.h"
#include "foundation/Singleton.h"
#include "platform/services/IPlatformManager.h"

namespace Vantor::Platform::AirConsoler {

/// Keeps the save in the phone link's persistent data.
class AirConsoleSaveManager final : public Singleton<AirConsoleSaveManager>, public ISaveManager {
public:
    /// Until the stored data has been answered, with or without a save in it.
    bool IsBusy() const { return isBusy; }

    void Init() override {}
    void InitHandler(Ref<ISaveHandler> saveHandler) override;
    /// Stores once no further change has come for a moment of game time, or when the host exits.
    void AutoSave(bool retryIfFailed) override;
    void DeleteSaveGame() override;

    void OnApplicationQuit() override;

private:
    void OnPersistenDataLoaded(const Json& data);
    void Load(const Json& stored);
    Routine CoSave();
    void Store();

    Ref<ISaveHandler> _saveHandler;
    bool isBusy = true;
    RoutineHandle saveRoutine;
};

/// The web platform has no trophies. Calling them all awarded keeps the game from trying to unlock any.
class AirConsoleTrophyManager final : public Singleton<AirConsoleTrophyManager>, public ITrophyManager {
public:
    void Init() override {}
    void UnlockTrophy(int /*id*/) override {}
    bool IsTrophyAwarded(int /*id*/) const override { return true; }
};

/// The platform of web phones, which is the one that ships.
class AirConsolePlatformManager final : public Singleton<AirConsolePlatformManager>, public IPlatformManager {
public:
    void Init() override {}
    Ref<ITrophyManager> TrophyManager() override { return AirConsoleTrophyManager::Get(); }
    Ref<ISaveManager> SaveManager() override { return AirConsoleSaveManager::Get(); }
    bool Busy() override { return AirConsoleSaveManager::Get()->IsBusy(); }
};

}  // namespace Vantor::Platform::AirConsoler
