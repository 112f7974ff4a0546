/*
 * Moves the save between the handler and a single file in the data folder, within the call that
 * asks for it. InitHandler has to come first, since it sets the handler and the path that the
 * other methods use. File errors end in the log.
 */
#include "platform/services/DesktopPlatformManager.h"

#include "engine/device/DataFolder.h"
#include "platform/save/SaveBackup.h"

namespace Vantor::Platform::Desktop {

void DesktopSaveManager::InitHandler(Ref<ISaveHandler> saveHandler)
{
    if (!saveHandler)
        return;
    _saveHandler = saveHandler;
    kSaveFileFullPath = DataFolder::path() / kSaveFileName;
    try {
        if (const auto blob = ReadWholeFile(kSaveFileFullPath)) {
            Log::Info("[DESKTOPSAVEMANAGER] Read {} bytes", blob->size());
            _saveHandler->LoadRetrievedData(*blob);
        }
    } catch (const std::exception& error) {
        Log::Error("[DESKTOPSAVEMANAGER] Error accesing save file for READ: {}", error.what());
        isFileUnread = true;
    }
}

void DesktopSaveManager::AutoSave(bool /*retryIfFailed*/)
{
    if (!_saveHandler)
        return;
    try {
        // A file whose loading failed is moved aside, not overwritten. If the move throws, the
        // flag stays set and nothing is written, so the next call tries again.
        if (isFileUnread && std::filesystem::exists(kSaveFileFullPath))
            std::filesystem::rename(kSaveFileFullPath, SaveBackup::FreePath());
        isFileUnread = false;
        WriteFileAtomically(kSaveFileFullPath, _saveHandler->GetDataToSave());
    } catch (const std::exception& error) {
        Log::Error("[DESKTOPSAVEMANAGER] Error accesing save file for WRITE: {}", error.what());
    }
}

void DesktopSaveManager::DeleteSaveGame()
{
    // With an error code nothing is thrown, and a file that is already gone is no error.
    std::error_code error;
    std::filesystem::remove(kSaveFileFullPath, error);
    if (error)
        Log::Error("[DESKTOPSAVEMANAGER] Error deleting the save file: {}", error.message());
}

}  // namespace Vantor::Platform::Desktop
