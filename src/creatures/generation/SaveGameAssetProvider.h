#pragma once

#include "engine/scene/Component.h"

/// Something that a save can name: an asset, or a template. In content its tag gives the kind: `!template`,
/// `!material`, `!mesh`, `!texture`, `!animator`, `!clip`, `!palette`, `!voice` or `!prop`.
struct SavedThing {
    /// The same for equal things, and null for nothing.
    const void* key() const;

    std::shared_ptr<Asset> asset;
    Ref<SceneObject> objectTemplate;
};

template <>
struct Codec<SavedThing> {
    static void Read(SavedThing& thing, const DataNode& node, SceneObject* scope);
};

struct SaveGameAsset {
    static void Describe(Fields<SaveGameAsset>& fields);

    std::string name;
    SavedThing asset;
};

/// An id is the hash of "<pack>_<entry>", so neither name may ever change once it has been released.
class SaveGameAssetPack final : public Asset {
public:
    static void Describe(Fields<SaveGameAssetPack>& fields);

    std::vector<SaveGameAsset> saveGameAssets;
};

/// Turns assets into the ids that saves and phones hold, and back. Whatever it does not know is an error in the log.
class SaveGameAssetProvider final : public Component {
public:
    static void Describe(Fields<SaveGameAssetProvider>& fields);

    void OnCreate() override;

    /// 0 for an empty or unregistered asset.
    std::int32_t GetAssetID(const std::shared_ptr<const Asset>& asset) const;
    std::int32_t GetAssetID(Ref<SceneObject> objectTemplate) const;

    /// Null for an unknown id, and (silently) for an asset of another kind.
    template <class T>
    std::shared_ptr<T> GetAsset(std::int32_t id) const
    {
        return std::dynamic_pointer_cast<T>(Find(id, typeid(T)).asset);
    }
    Ref<SceneObject> GetTemplate(std::int32_t id) const { return Find(id, typeid(SceneObject)).objectTemplate; }

private:
    void Register(const SaveGameAssetPack& pack, const SaveGameAsset& entry);
    static std::int32_t ReportNullAsset();
    SavedThing Find(std::int32_t id, const std::type_info& kind) const;
    std::int32_t FindId(const void* key, const std::string& assetName, const std::type_info& kind) const;

    std::vector<std::shared_ptr<SaveGameAssetPack>> saveGameAssetPacks;
    std::unordered_map<std::int32_t, SavedThing> assetById;
    std::unordered_map<const void*, std::int32_t> idByAsset;
};
