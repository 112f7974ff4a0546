#include "engine/data/ContentStore.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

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
    if (depth > kMaxDepth)
        node["like"].Fail("this asset is like itself");
    const DataNode ancestor = WithAncestors(ReadParameterised(node["like"], node["with"]), depth + 1);
    return ancestor.Without("name").MergedWith(node.Without("like").Without("with"));
}

std::unique_ptr<Described> CreateChosenClass(const DataNode& data, const detail::AssetKind& kind)
{
    const DataNode choice = data.isMap() ? data["class"] : DataNode();
    const TypeInfo* type = choice ? Engine::registry().Find(choice.text()) : &kind.type;
    if (!type)
        choice.Fail(fmt::format("unknown class \"{}\"", choice.text()));
    if (!type->construct)
        data.Fail(fmt::format("\"class\" must say which kind of {} this is", kind.type.name));
    auto instance = type->Create();
    if (!kind.accepts(*instance))
        choice.Fail(fmt::format("{} is not a {}", type->name, kind.type.name));
    return instance;
}

void FillAsset(Asset& asset, DataNode data)
{
    if (data.isMap() && data["name"]) {
        asset.name = data["name"].text();
        if (!asset.typeInfo()->FindField(asset.instanceAddress(), "name"))
            data = data.Without("name");
    }
    asset.Read(data.Without("class"));
    try {
        asset.OnLoaded();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} (in {})", error.what(), data.where()));
    }
}

/// Parsed files are immutable, so the engines that a test program runs in a row can share them.
DataNode ParseOnce(const std::string& fileName)
{
    static std::map<std::string, std::pair<std::string, DataNode>> parsed;
    std::string text = Content::ReadFile(fileName);
    auto& [knownText, node] = parsed[fileName];
    if (!node || knownText != text) {
        node = DataNode::Parse(text, fileName);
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

ContentStore::ContentStore() = default;
ContentStore::~ContentStore() = default;

std::string LastStep(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

DataNode FillParameters(const DataNode& file, const DataNode& arguments)
{
    const DataNode defaults = file.isMap() ? file["params"] : DataNode();
    std::vector<DataNode::Entry> values(defaults.entries().begin(), defaults.entries().end());
    for (const auto& argument : arguments.entries()) {
        if (!defaults[argument.key])
            argument.value.Fail(fmt::format("there is no parameter \"{}\"", argument.key));
        values.push_back(argument);
    }
    const DataNode body = file.Without("params").Without("define");
    return defaults ? body.WithParameters(defaults.MakeMap(std::move(values))) : body;
}

DataNode ReadParameterised(const DataNode& path, const DataNode& arguments)
{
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

std::string Content::ReadFile(std::string_view path)
{
    std::ifstream file(Find(path).value_or(fs::path()), std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: no such file in the content", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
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
    for (const auto& asset : known)
        if (kind.accepts(*asset))
            return asset;

    if (node.isText() && kind.open) {
        if (const auto opened = kind.open(node.text())) {
            NameAfterPath(*opened, node.text());
            return known.emplace_back(opened);
        }
    }

    const DataNode data = WithAncestors(node.isText() ? ReadParameterised(node) : node);
    std::shared_ptr<Asset> asset(static_cast<Asset*>(CreateChosenClass(data, kind).release()));
    if (node.isText())
        NameAfterPath(*asset, node.text());

    // Listed before it is read, so that assets may refer to each other in a circle.
    known.push_back(asset);
    try {
        FillAsset(*asset, data);
    } catch (...) {
        std::erase(known, asset);
        throw;
    }
    return asset;
}

std::unique_ptr<Described> detail::ReadOwned(const DataNode& node, const AssetKind& kind)
{
    if (node.isNull())
        return nullptr;
    auto owned = CreateChosenClass(node, kind);
    owned->Read(node.Without("class"));
    return owned;
}
