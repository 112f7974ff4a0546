#pragma once

#include "engine/data/Codecs.h"

#include <filesystem>

/// Designer data that objects share through a `std::shared_ptr`. A field of that type takes a content path
/// (`materials/grass` for materials/grass.yaml) or the data itself, inline. In either, `class:` picks a registered
/// subclass, `like:` starts from another file, and `name:` replaces the name.
///
/// An asset that is not YAML (a picture, a sound) declares `static std::shared_ptr<T> Open(const std::string& path)`,
/// which is called for a path in place of reading a YAML file and gives null when there is no such asset.
class Asset : public Described {
public:
    std::string DebugName() const override { return path.empty() ? Described::DebugName() : path; }

    /// Runs once the data has been read. Throw a `DataError` here for data that makes no sense.
    virtual void OnLoaded() {}

    std::string name;  // the last step of the path
    std::string path;  // empty when written inline
};

namespace detail {

struct AssetKind {
    const TypeInfo& type;
    bool (*accepts)(const Described& instance);
    std::shared_ptr<Asset> (*open)(const std::string& path);
};

template <class T>
AssetKind KindOf()
{
    AssetKind kind{TypeOf<T>(), [](const Described& instance) { return dynamic_cast<const T*>(&instance) != nullptr; },
                   nullptr};
    if constexpr (requires(const std::string& path) {
                      {
                          T::Open(path)
                      } -> std::same_as<std::shared_ptr<T>>;
                  })
        kind.open = [](const std::string& path) -> std::shared_ptr<Asset> { return T::Open(path); };
    return kind;
}

std::shared_ptr<Asset> ReadAsset(const DataNode& node, const AssetKind& kind);
std::unique_ptr<Described> ReadOwned(const DataNode& node, const AssetKind& kind);

}  // namespace detail

/// The files under the engine's content roots. Paths are relative, with `/`, and can never leave the roots.
/// Whatever is missing or wrong throws a `DataError`.
namespace Content {

/// The file in the first root that has it. `path` includes its ending.
std::optional<std::filesystem::path> Find(std::string_view path);
/// The files below a folder that have that ending, in all roots, as sorted content paths without the ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");
/// The bytes of a file. `path` includes its ending.
std::string ReadFile(std::string_view path);
/// `path` + ".yaml", parsed once.
DataNode Data(std::string_view path);
/// Parses every YAML file of the content on other threads, for a start that reads hundreds of them one by one. `Data`
/// takes a file's tree from there if it is ready and the file still reads the same, and parses the file itself if not.
/// What it gives waits for the threads to end when it goes.
[[nodiscard]] std::shared_ptr<void> ParseAhead();

/// The same instance for every caller.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(
        detail::ReadAsset(DataNode().MakeText(std::string(path)), detail::KindOf<std::remove_const_t<T>>()));
}

/// A tree of objects outside any scene, to be searched or instantiated.
Ref<SceneObject> Template(std::string_view path);

}  // namespace Content

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& asset, const DataNode& node, SceneObject*)
    {
        asset = std::static_pointer_cast<T>(detail::ReadAsset(node, detail::KindOf<std::remove_const_t<T>>()));
    }
};

/// A `Described` that its holder owns, written inline with an optional `class:`. A clone gets its own copy.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& owned, const DataNode& node, SceneObject*)
    {
        owned.reset(static_cast<T*>(detail::ReadOwned(node, detail::KindOf<T>()).release()));
    }
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const CloneMap&)
    {
        to.reset(from ? static_cast<T*>(from->CloneFields().release()) : nullptr);
    }
};
