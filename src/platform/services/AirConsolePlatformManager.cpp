/*
 * Carries the save between the handler and the client's persistent data, as Base64 under one key.
 * Once the client is ready the stored data is requested, and its arrival fills the handler and
 * clears isBusy. While isBusy is set, nothing is stored or deleted. AutoSave puts off the writing
 * by a short delay, except when the engine is quitting.
 */
#include "platform/services/AirConsolePlatformManager.h"

#include "phonelink/Client.h"
#include "platform/save/Base64.h"
#include "platform/save/SaveBackup.h"

#include <nlohmann/json.hpp>

namespace Vantor::Platform::AirConsoler {
namespace {

constexpr const char* kSaveKey = "b64";
constexpr float kSaveDelay = 0.3f;  // seconds
constexpr const char* kReadError = "[AirConsoleSaveManager.OnPersistenDataLoaded] Error accesing save file for READ: ";

phonelink::Client& Link()
{
    return Engine::Get<phonelink::Client>();
}

}  // namespace

void AirConsoleSaveManager::InitHandler(Ref<ISaveHandler> saveHandler)
{
    if (!saveHandler)
        return;
    _saveHandler = saveHandler;
    Link().onPersistentDataLoaded.Subscribe(this, &AirConsoleSaveManager::OnPersistenDataLoaded);
    Link().onPersistentDataStored.Subscribe(this, [](const std::string& uid) { Log::Info("DATA SAVED uid:{}", uid); });
    Link().onReady.Subscribe(this, [] { Link().RequestPersistentData(); });
}

void AirConsoleSaveManager::OnPersistenDataLoaded(const Json& data)
{
    // The data is keyed by UID, and only the screen's own entry holds the save.
    const auto own = data.find(Link().GetUID(phonelink::Client::kScreen));
    if (own != data.end() && own->contains(kSaveKey))
        Load(own->at(kSaveKey));
    else  // as on every first run, so not an error of the log's kind
        Log::Info("{}nothing has been stored yet", kReadError);
    // Reached after a failed load too, because Load catches the exceptions; otherwise saving would
    // stay blocked.
    isBusy = false;
}

void AirConsoleSaveManager::Load(const Json& stored)
{
    try {
        // An empty blob is passed over, as the handler would reject it and file a backup of
        // nothing.
        if (const std::string blob = Base64::Decode(stored.get<std::string>()); !blob.empty())
            _saveHandler->LoadRetrievedData(blob);
    } catch (const std::exception& error) {
        Log::Error("{}{}", kReadError, error.what());
        // This backup holds the text as it was stored, while one made by the handler holds the
        // decoded blob.
        SaveBackup::Keep(stored.is_string() ? stored.get<std::string>() : stored.dump());
    }
}

void AirConsoleSaveManager::AutoSave(bool /*retryIfFailed*/)
{
    if (!_saveHandler)
        return;
    // Each call restarts the delay, so calls at 0, 0.1 and 0.2 seconds lead to one store at about
    // 0.5.
    saveRoutine.Stop();
    if (Engine::isQuitting())
        Store();
    else
        saveRoutine = StartRoutine(CoSave());
}

Routine AirConsoleSaveManager::CoSave()
{
    co_await Seconds(kSaveDelay);
    // A save asked for during loading waits here, since Store would drop it.
    co_await While([this] { return isBusy; });
    Store();
}

void AirConsoleSaveManager::OnApplicationQuit()
{
    // A running routine means a save is still due. AutoSave writes it at once only if isQuitting
    // is already true by now.
    if (saveRoutine.isRunning())
        AutoSave(false);
}

void AirConsoleSaveManager::Store()
{
    // Until the stored save is in, the tree holds a provisional new game that must not replace it.
    if (isBusy)
        return;
    try {
        const std::string text = Base64::Encode(_saveHandler->GetDataToSave());
        Log::Info("SAVED SIZE ::::: {}", text.size() * sizeof(char16_t));
        Link().StorePersistentData(kSaveKey, text);
    } catch (const std::exception& error) {
        Log::Error("[AirConsoleSaveManager.AutoSave] Error accesing save file for WRITE: {}", error.what());
    }
}

void AirConsoleSaveManager::DeleteSaveGame()
{
    Log::Info("[DeleteSaveGame()] ");
    if (isBusy)
        Log::Warning("[AirConsoleSaveManager] The save cannot be deleted before it has been loaded.");
    else
        Link().StorePersistentData(kSaveKey, "");
}

}  // namespace Vantor::Platform::AirConsoler
