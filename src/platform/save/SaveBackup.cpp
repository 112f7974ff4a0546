/*
 * Writes the bytes of a rejected save under the first unused number, so that earlier backups stay,
 * and logs a runtime error instead of passing it on.
 */
#include "platform/save/SaveBackup.h"

#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"

namespace SaveBackup {

std::filesystem::path FreePath()
{
    for (int number = 1;; ++number) {
        std::filesystem::path file = DataFolder::path() / fmt::format("save.rejected-{}.dat", number);
        if (!std::filesystem::exists(file))
            return file;
    }
}

void Keep(std::string_view bytes)
{
    try {
        // Inside the try, since a std::filesystem::filesystem_error is a std::runtime_error too.
        const std::filesystem::path file = FreePath();
        WriteFileAtomically(file, bytes);
        Log::Info("The save that could not be used is kept in {}", file.string());
    } catch (const std::runtime_error& error) {
        Log::Error("The save that could not be used could not be kept either: {}", error.what());
    }
}

}  // namespace SaveBackup
