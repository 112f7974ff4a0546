/*
 * Finds content files below the configured roots, parses them and builds assets from them, keeping
 * the results in the current `ContentStore`. A path given to `ReadAsset` is looked up in the
 * store, then offered to the kind's own opener, and then read as YAML, with parameters filled in
 * and its `like` ancestors merged beneath it. Worker threads may parse files beforehand into a
 * table guarded by a mutex, from which `ParseOnce` takes a result if the text still matches. The
 * store and the table in `ParseOnce` have no lock, so loading has to stay on one thread.
 */
#include "engine/data/ContentStore.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Compares whole steps of the path: `a/../b` is refused although it ends up inside, while a file
// called `a..b` passes.
bool StaysInsideRoot(const fs::path& path)
{
    return path.is_relative() && std::ranges::count(path, "..") == 0;
}

/// An asset's own data laid over that of the assets it is `like`.
DataNode WithAncestors(const DataNode& node, int depth = 0)
{
    constexpr int kMaxDepth = 16;
    if (!node.isMap() || !node["like"])
        return node;
    // The return above comes first, so a chain of 17 `like`s still passes: the node at depth 17
    // fails only if it has a `like` of its own.
    if (depth > kMaxDepth)
        node["like"].Fail("this asset is like itself");
    // `with` holds the arguments for the ancestor's file. An ancestor's `name` is dropped so that
    // it is not inherited: `{name: A, speed: 1, size: 2}` under `{like: a, speed: 5}` gives
    // `{speed: 5, size: 2}`.
    const DataNode ancestor = WithAncestors(ReadParameterised(node["like"], node["with"]), depth + 1);
    return ancestor.Without("name").MergedWith(node.Without("like").Without("with"));
}

std::unique_ptr<Described> CreateChosenClass(const DataNode& data, const detail::AssetKind& kind)
{
    // Without a `class` key `choice` is absent, and the kind's own type is used. If that type
    // cannot be constructed, the content has to choose one.
    const DataNode choice = data.isMap() ? data["class"] : DataNode();
    const TypeInfo* type = choice ? Engine::registry().Find(choice.text()) : &kind.type;
    if (!type)
        choice.Fail(fmt::format("unknown class \"{}\"", choice.text()));
    if (!type->construct)
        data.Fail(fmt::format("\"class\" must say which kind of {} this is", kind.type.name));
    auto instance = type->Create();
    // The registry is searched by name alone, so the class found may be of another kind. The test
    // needs an instance, which `instance` frees if this fails.
    if (!kind.accepts(*instance))
        choice.Fail(fmt::format("{} is not a {}", type->name, kind.type.name));
    return instance;
}

void FillAsset(Asset& asset, DataNode data)
{
    // A `name` in the data replaces the one taken from the path. It stays in the data only if the
    // class has a field called `name`; otherwise `Read` would be handed a key that no field
    // matches.
    if (data.isMap() && data["name"]) {
        asset.name = data["name"].text();
        if (!asset.typeInfo()->FindField(asset.instanceAddress(), "name"))
            data = data.Without("name");
    }
    asset.Read(data.Without("class"));
    // `OnLoaded` runs once the fields have been read. A `DataError` from it gets the asset's place
    // appended, and other exceptions pass unchanged.
    try {
        asset.OnLoaded();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} (in {})", error.what(), data.where()));
    }
}

std::optional<std::string> ReadBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file inserts nothing, which sets the fail bit of `bytes`, but `str()` still gives
    // an empty string and not a failure.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

/// Files parsed on other threads before anybody asked for them, each with the text that it was parsed from.
class ParsedAhead {
public:
    /// Every YAML file below the roots, the first root's where two have the same.
    std::vector<std::jthread> Start(std::vector<fs::path> roots)
    {
        // Shared by the workers, so it lives until the last of them ends. They capture `this` as
        // well, so this object must outlive them.
        const auto work = std::make_shared<Work>();
        work->roots = std::move(roots);
        // A few threads: the machine's other cores are mostly idle while a host starts, and the parsing is short.
        constexpr unsigned kMostThreads = 3;
        // `hardware_concurrency` may return 0 when it does not know, which the clamp turns into 1.
        // With 8 it gives 2 threads, and with 16 it is held at 3.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 4, 1U, kMostThreads);
        std::vector<std::jthread> workers;
        for (unsigned thread = 0; thread < count; ++thread) {
            workers.emplace_back([this, work] {
                // The first worker walks the folders while the others wait here, so `files` is
                // complete before it is indexed. After that the atomic counter hands each index to
                // one worker.
                std::call_once(work->listed, [&] { work->files = ListFiles(work->roots); });
                for (std::size_t i = work->next++; i < work->files.size(); i = work->next++)
                    Parse(work->files[i].first, work->files[i].second);
            });
        }
        return workers;
    }

    // Gives a result away once, and only if it was parsed from the very text that the caller has
    // just read. After a mismatch the caller has to parse for itself.
    std::optional<DataNode> Take(const std::string& fileName, const std::string& text)
    {
        const std::scoped_lock lock(mutex);
        const auto found = done.find(fileName);
        if (found == done.end() || found->second.first != text)
            return std::nullopt;
        DataNode node = std::move(found->second.second);
        done.erase(found);
        return node;
    }

private:
    struct Work {
        std::vector<fs::path> roots;
        std::once_flag listed;
        std::vector<std::pair<std::string, fs::path>> files;  // the content's name, and where it is
        std::atomic<std::size_t> next = 0;
    };

    static std::vector<std::pair<std::string, fs::path>> ListFiles(const std::vector<fs::path>& roots)
    {
        std::set<std::string> seen;
        std::vector<std::pair<std::string, fs::path>> files;
        // A folder that cannot be read is left to the main thread, which reports it if it is ever asked for.
        try {
            for (const fs::path& root : roots) {
                // A missing root gives an empty walk by way of the error code. Stepping through a
                // folder can still throw, and the catch then keeps what was listed so far.
                std::error_code missing;
                for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
                    std::string name = entry.path().lexically_relative(root).generic_string();
                    // The name is claimed last, so a folder called `a.yaml` in the first root does
                    // not hide a file of that name in the second. `Find` chooses the same way.
                    if (entry.is_regular_file() && name.ends_with(".yaml") && seen.insert(name).second)
                        files.emplace_back(std::move(name), entry.path());
                }
            }
        } catch (const fs::filesystem_error&) {
        }
        return files;
    }

    void Parse(const std::string& fileName, const fs::path& file)
    {
        std::optional<std::string> text = ReadBytes(file);
        if (!text)
            return;
        DataNode node;
        try {
            node = DataNode::Parse(*text, fileName);
        } catch (const std::exception&) {
            return;  // reported when the file is asked for
        }
        // Locked only after the parsing, or the workers would have to take turns at it.
        const std::scoped_lock lock(mutex);
        done.emplace(fileName, std::pair(*std::move(text), std::move(node)));
    }

    std::mutex mutex;
    std::map<std::string, std::pair<std::string, DataNode>> done;
};

ParsedAhead& Ahead()
{
    static ParsedAhead ahead;
    return ahead;
}

/// Parsed files are immutable, so the engines that a test program runs in a row can share them.
DataNode ParseOnce(const std::string& fileName)
{
    static std::map<std::string, std::pair<std::string, DataNode>> parsed;
    // The file is read on every call and compared, so one that changed between two engines is
    // parsed again.
    std::string text = Content::ReadFile(fileName);
    auto& [knownText, node] = parsed[fileName];
    // `!node` matters for an empty file, whose text equals that of a fresh entry. `knownText` is
    // set last, so after a failed parse the next call tries again.
    if (!node || knownText != text) {
        std::optional<DataNode> ready = Ahead().Take(fileName, text);
        node = ready ? *std::move(ready) : DataNode::Parse(text, fileName);
        knownText = std::move(text);
    }
    return node;
}

void NameAfterPath(Asset& asset, const std::string& path)
{
    asset.path = path;
    asset.name = LastStep(path);
}

}  // namespace

// Defined here because the header only declares `Scene`, and a map of `std::unique_ptr<Scene>`
// needs the whole class to destroy it.
ContentStore::ContentStore() = default;
ContentStore::~ContentStore() = default;

std::string LastStep(std::string_view path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

DataNode FillParameters(const DataNode& file, const DataNode& arguments)
{
    const DataNode defaults = file.isMap() ? file["params"] : DataNode();
    // Arguments are appended behind the defaults, and a lookup takes the last entry of a key:
    // `size: 1` followed by `size: 3` reads as 3.
    std::vector<DataNode::Entry> values(defaults.entries().begin(), defaults.entries().end());
    for (const auto& argument : arguments.entries()) {
        // Tests for presence and not for null, so a parameter whose default is `~` can be given.
        if (!defaults[argument.key])
            argument.value.Fail(fmt::format("there is no parameter \"{}\"", argument.key));
        values.push_back(argument);
    }
    const DataNode body = file.Without("params").Without("define");
    // Without `params` nothing is substituted, and a `$` in the file stays as written.
    return defaults ? body.WithParameters(defaults.MakeMap(std::move(values))) : body;
}

DataNode ReadParameterised(const DataNode& path, const DataNode& arguments)
{
    // Checked here so that the error names the line of the reference; `ReadFile` knows only the
    // path.
    if (!ContentStore::current().files.contains(path.text()) && !Content::Find(path.text() + ".yaml"))
        path.Fail(fmt::format("there is no \"{}\" in the content", path.text()));
    return FillParameters(Content::Data(path.text()), arguments);
}

std::optional<fs::path> Content::Find(std::string_view path)
{
    if (!StaysInsideRoot(path))
        return std::nullopt;
    for (const fs::path& root : Engine::config().contentRoots)
        if (std::error_code ignored; fs::is_regular_file(root / path, ignored))
            return root / path;
    return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending)
{
    if (!StaysInsideRoot(folder))
        return {};
    // The set sorts the paths and lists one that several roots share only once. They stay relative
    // to the root: `traps/door.yaml` becomes `traps/door` for the ending `.yaml`, even when
    // `folder` is `traps`.
    std::set<std::string> paths;
    for (const fs::path& root : Engine::config().contentRoots) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(ending))
                paths.insert(path.substr(0, path.size() - ending.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

// Dropping the last handle joins the threads, as `std::jthread` does on destruction. The workers
// do not look for a stop request, so that waits until all listed files are done.
std::shared_ptr<void> Content::ParseAhead()
{
    return std::make_shared<std::vector<std::jthread>>(Ahead().Start(Engine::config().contentRoots));
}

std::string Content::ReadFile(std::string_view path)
{
    const std::optional<fs::path> file = Find(path);
    std::optional<std::string> bytes = file ? ReadBytes(*file) : std::nullopt;
    if (!bytes)
        throw DataError(fmt::format("{}: no such file in the content", path));
    return *std::move(bytes);
}

DataNode Content::Data(std::string_view path)
{
    auto& files = ContentStore::current().files;
    if (const auto known = files.find(path); known != files.end())
        return known->second;
    const std::string fileName = std::string(path) + ".yaml";
    return files.emplace(path, ParseOnce(fileName)).first->second;
}

std::shared_ptr<Asset> detail::ReadAsset(const DataNode& node, const AssetKind& kind)
{
    if (node.isNull())
        return nullptr;

    // An inline asset is shared by every use of the template that it is written in.
    auto& known = ContentStore::current().assets[node.isText() ? node.text() : node.where() + node.ToText()];
    // The assets under one key may be of different classes, so the kind picks. `known` stays valid
    // while nested loads add keys, since `std::map` does not move its elements.
    for (const auto& asset : known)
        if (kind.accepts(*asset))
            return asset;

    // An opener that returns nothing lets the path fall through to the YAML file.
    if (node.isText() && kind.open) {
        if (const auto opened = kind.open(node.text())) {
            NameAfterPath(*opened, node.text());
            return known.emplace_back(opened);
        }
    }

    const DataNode data = WithAncestors(node.isText() ? ReadParameterised(node) : node);
    // The cast is unchecked, so `kind` must accept nothing that is not an `Asset`.
    std::shared_ptr<Asset> asset(static_cast<Asset*>(CreateChosenClass(data, kind).release()));
    // Has to come before `FillAsset`, where a `name` in the file takes precedence.
    if (node.isText())
        NameAfterPath(*asset, node.text());

    // Listed before it is read, so that assets may refer to each other in a circle.
    known.push_back(asset);
    try {
        FillAsset(*asset, data);
    } catch (...) {
        // Nested loads may have added to `known` in the meantime, so the failed asset is found by
        // value and not popped off the back.
        std::erase(known, asset);
        throw;
    }
    return asset;
}

// Makes a new object on every call and keeps none in the store. `like` is not followed here.
std::unique_ptr<Described> detail::ReadOwned(const DataNode& node, const AssetKind& kind)
{
    if (node.isNull())
        return nullptr;
    auto owned = CreateChosenClass(node, kind);
    owned->Read(node.Without("class"));
    return owned;
}
