/*
 * Keeps a JSON table of users on disk by reading the whole file, changing one value and handing
 * the new text to a background write. Store, Load and the destructor all begin with FinishWrite,
 * so the file is not read while a write is replacing it and at most one write is pending. A write
 * that succeeds adds its user to landed, which TakeLanded empties; one that fails is only logged.
 */
#include "phonelink/Storage.h"

#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <fstream>

namespace phonelink {
namespace {

namespace fs = std::filesystem;

bool IsUserTable(const Json& data)
{
    // An empty object passes, as all_of holds for no elements, while {"a": 1} fails because its
    // value is no object.
    return data.is_object() && std::all_of(data.begin(), data.end(), [](const Json& user) { return user.is_object(); });
}

fs::path UnusedNameBeside(const fs::path& file)
{
    // Counts up past the names in use, so an earlier copy is kept: with unreadable-1 taken, the
    // next is unreadable-2.
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name))
            return name;
    }
}

/// The writer leaves every signal to the main thread, which handles them as it always did.
void WriteAside(const fs::path& file, const std::string& bytes)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    WriteFileAtomically(file, bytes);
}

}  // namespace

Storage::~Storage()
{
    FinishWrite();
}

Json Storage::Load()
{
    FinishWrite();
    try {
        return ReadOrSetAside();
    } catch (const std::exception& failure) {
        Log::Warning("[PHONELINK] Could not read {}: {}", file.string(), failure.what());
        return Json::object();
    }
}

void Storage::Store(const std::string& uid, const std::string& key, const Json& value)
{
    FinishWrite();
    try {
        Json data = ReadOrSetAside();
        data[uid][key] = value;
        // The dump is made on this thread and async copies its arguments, so the writer touches no
        // member of the storage.
        pending = Write{uid, std::async(std::launch::async, WriteAside, file, data.dump())};
    } catch (const std::exception& failure) {
        Log::Warning("[PHONELINK] Could not write {}: {}", file.string(), failure.what());
    }
}

std::vector<std::string> Storage::TakeLanded(bool wait)
{
    if (pending && (wait || pending->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        FinishWrite();
    return std::exchange(landed, {});
}

void Storage::FinishWrite()
{
    if (!pending)
        return;
    // Pending is emptied before get() rethrows the writer's exception, so a failed write is not
    // waited for twice.
    Write write = std::move(*std::exchange(pending, std::nullopt));
    try {
        write.done.get();
        landed.push_back(std::move(write.uid));
    } catch (const std::exception& failure) {
        Log::Warning("[PHONELINK] Could not write {}: {}", file.string(), failure.what());
    }
}

Json Storage::ReadOrSetAside()
{
    if (!fs::exists(file))
        return Json::object();
    if (fs::is_regular_file(file)) {
        // With exceptions off, broken text gives a discarded value, which is no object and so
        // falls through to the rename.
        Json data = Json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
        if (IsUserTable(data))
            return data;
    }
    const fs::path aside = UnusedNameBeside(file);
    fs::rename(file, aside);
    Log::Warning("[PHONELINK] {} is unreadable and has been set aside as {}", file.string(), aside.string());
    return Json::object();
}

}  // namespace phonelink
