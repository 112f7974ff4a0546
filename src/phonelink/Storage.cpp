#include "phonelink/Storage.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
        const fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(name))
            return name;
    }
}

void WriteAndSync(const fs::path& file, std::string_view text)
{
    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        throw std::system_error(errno, std::generic_category());
}

/// Makes a rename last through a power cut, where the file system can.
void SyncFolder(const fs::path& folder)
{
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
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
        const fs::path draft = file.string() + ".tmp";
        fs::create_directories(file.parent_path());
        WriteAndSync(draft, data.dump());
        fs::rename(draft, file);
        SyncFolder(file.parent_path());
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
