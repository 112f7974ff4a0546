#include "phonelink/Storage.h"

#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace phonelink {
namespace {

namespace fs = std::filesystem;

bool IsUserTable(const Json& data)
{
    return data.is_object() && std::all_of(data.begin(), data.end(), [](const Json& user) { return user.is_object(); });
}

fs::path UnusedNameBeside(const fs::path& file)
{
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name))
            return name;
    }
}

}  // namespace

Json Storage::Load()
{
    try {
        return ReadOrSetAside();
    } catch (const std::exception& failure) {
        Log::Warning("[PHONELINK] Could not read {}: {}", file.string(), failure.what());
        return Json::object();
    }
}

bool Storage::Store(const std::string& uid, const std::string& key, const Json& value)
{
    try {
        Json data = ReadOrSetAside();
        data[uid][key] = value;
        WriteFileAtomically(file, data.dump());
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("[PHONELINK] Could not write {}: {}", file.string(), failure.what());
        return false;
    }
}

Json Storage::ReadOrSetAside()
{
    if (!fs::exists(file))
        return Json::object();
    if (fs::is_regular_file(file)) {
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
