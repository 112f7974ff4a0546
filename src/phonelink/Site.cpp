/*
 * Turns a request target into a resource, or nothing. FindResource drops the query and checks the
 * path before Route chooses a source by prefix: drawn avatars, sprites and text tables from the
 * content, one font, or else the page's own folder. The lookups rely on that check and do not
 * repeat it. AvatarPath and FindAvatar must agree on how an avatar's path is spelled.
 */
#include "phonelink/Site.h"

#include "engine/core/Log.h"
#include "engine/data/Asset.h"
#include "engine/data/ContentRoots.h"
#include "engine/data/Json.h"
#include "phonelink/Avatar.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace phonelink {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAvatarFolder = "/avatars/";
constexpr int kMaxAvatarSize = 512;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// This is also the list of what may be served: ReadFile gives nothing for an extension missing
// here, and case matters. The ".json" and ".svg" entries are fetched with at(), which throws
// without them.
const std::map<std::string, std::string> kMediaTypes = {
    {".css", "text/css; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ttf", "font/ttf"},
    {".webmanifest", "application/manifest+json"},
};

/// Our files have plain names, so nothing needs decoding, and no step may be empty, hidden or lead upwards.
bool IsPlainPath(std::string_view path)
{
    // Taking the character as unsigned matters, since std::isalnum is undefined for negative
    // values. A '%' fails the test, so encoded paths are turned away.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
    };
    // Both "/../x" and "/.env" contain "/.", whereas "/app.min.js" passes.
    return path.starts_with('/') && std::ranges::all_of(path, isPlain) && path.find("/.") == path.npos &&
           path.find("//") == path.npos;
}

std::optional<Resource> ReadFile(const fs::path& file)
{
    const auto type = kMediaTypes.find(file.extension());
    std::ifstream stream(file, std::ios::binary);
    if (type == kMediaTypes.end() || !stream || !fs::is_regular_file(file))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return Resource{type->second, std::move(bytes).str()};
}

std::optional<Resource> FindSprite(const fs::path& path)
{
    const auto file = path.extension() == ".svg" ? Content::Find(path.string()) : std::nullopt;
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<Resource> FindTexts(fs::path path)
{
    if (path.extension() != ".json")
        return std::nullopt;
    // "texts/menu.json" becomes the table "texts/menu", which must exist as "texts/menu.yaml".
    const std::string table = path.replace_extension();
    if (!Content::Find(table + ".yaml"))
        return std::nullopt;
    Json texts = Json::object();
    for (const auto& [term, text] : Content::Data(table).entries())
        texts[term] = text.text();
    return Resource{kMediaTypes.at(".json"), texts.dump()};
}

std::optional<Resource> Route(std::string_view path)
{
    // FindAvatar needs the leading slash, because it compares the path with the output of
    // AvatarPath.
    if (path.starts_with(kAvatarFolder))
        return FindAvatar(path);
    if (path.starts_with("/sprites/"))
        return FindSprite(path.substr(1));
    if (path.starts_with("/texts/"))
        return FindTexts(path.substr(1));
    if (path == "/fonts/Quicksand-Bold.ttf")
        return ReadFile(kFontFile);
    // The slash has to be cut off: joining a folder with an absolute path such as "/app.js" would
    // discard the folder.
    return ReadFile(SourceFolder() / "phone" / (path == "/" ? "index.html" : path.substr(1)));
}

}  // namespace

std::optional<Resource> FindResource(std::string_view target)
{
    constexpr std::size_t kMaxPathLength = 200;
    // Without a '?', find gives npos and the whole target is kept; "/app.js?v=2" gives "/app.js".
    const std::string_view path = target.substr(0, target.find('?'));
    if (path.size() > kMaxPathLength || !IsPlainPath(path))
        return std::nullopt;
    // A standard exception from reading, parsing or drawing costs this one request its answer and
    // does not reach the caller.
    try {
        return Route(path);
    } catch (const std::exception& failure) {
        Log::Error("[PHONELINK] Could not serve {}: {}", path, failure.what());
        return std::nullopt;
    }
}

std::string AvatarPath(std::string_view uid, int size)
{
    return fmt::format("{}{}/{}.svg", kAvatarFolder, std::clamp(size, 1, kMaxAvatarSize), uid);
}

std::optional<Resource> FindAvatar(std::string_view path)
{
    const fs::path file(path);
    const std::string uid = file.stem();
    const std::string sizeText = file.parent_path().filename();
    int size = 0;
    // The result is not checked here, because the comparison below catches failures: `size` stays
    // 0, and AvatarPath never writes 0.
    std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // Each avatar has a single valid path, with a size from 1 to 512. "/avatars/064/ab.svg" parses
    // as 64 but is rebuilt with "64", so it is refused; 9999 is rebuilt as 512 and refused as
    // well.
    if (path != AvatarPath(uid, size))
        return std::nullopt;
    return Resource{kMediaTypes.at(".svg"), DrawAvatar(uid, size)};
}

}  // namespace phonelink
