/*
 * Keeps two maps, from id to asset and from asset address to id, so that saved records can name
 * assets by number. While content is read, the tag of an entry picks the loader for its kind.
 * OnCreate then registers the entries of the packs, and has to run before a lookup can succeed. A
 * failed lookup is logged and gives 0 or an empty SavedThing.
 */
#include "creatures/generation/SaveGameAssetProvider.h"

#include "creatures/ZupletSfxPack.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/ZupletPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/NameHash.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace {

template <class T>
SavedThing Load(const DataNode& node)
{
    return {node.MakeText(node.text()).As<std::shared_ptr<T>>(), nullptr};
}

SavedThing LoadTemplate(const DataNode& node)
{
    return {nullptr, node.As<Ref<SceneObject>>()};
}

// A new kind needs a row here; a tag without one makes Read() fail.
constexpr std::pair<std::string_view, SavedThing (*)(const DataNode&)> kKinds[] = {
    {"!template", &LoadTemplate},       {"!material", &Load<Material>},           {"!mesh", &Load<Mesh>},
    {"!texture", &Load<Texture>},       {"!animator", &Load<AnimatorController>}, {"!clip", &Load<AnimationClip>},
    {"!palette", &Load<ZupletPalette>}, {"!voice", &Load<ZupletSfxPack>},         {"!prop", &Load<PropDef>},
};

}  // namespace

// Assets and templates share one address map, hence the untyped pointer. The loaders fill one of
// the two members and leave the other null.
const void* SavedThing::key() const
{
    return asset ? static_cast<const void*>(asset.get()) : objectTemplate.get();
}

void Codec<SavedThing>::Read(SavedThing& thing, const DataNode& node, SceneObject*)
{
    thing = {};
    if (node.isNull())
        return;
    for (const auto& [tag, load] : kKinds) {
        if (node.tag() == tag) {
            thing = load(node);
            return;
        }
    }
    node.Fail("expected a tag that gives the kind of asset, such as !material or !template");
}

void SaveGameAsset::Describe(Fields<SaveGameAsset>& fields)
{
    fields.Add("name", &SaveGameAsset::name);
    fields.Add("asset", &SaveGameAsset::asset);
}

void SaveGameAssetPack::Describe(Fields<SaveGameAssetPack>& fields)
{
    fields.Add("saveGameAssets", &SaveGameAssetPack::saveGameAssets);
}

void SaveGameAssetProvider::Describe(Fields<SaveGameAssetProvider>& fields)
{
    fields.Add("saveGameAssetPacks", &SaveGameAssetProvider::saveGameAssetPacks);
}

void SaveGameAssetProvider::OnCreate()
{
    std::erase(saveGameAssetPacks, nullptr);
    for (const auto& pack : saveGameAssetPacks) {
        for (const SaveGameAsset& entry : pack->saveGameAssets)
            Register(*pack, entry);
        // Runs after the loop, as erasing would invalidate its iterators, and Register() has to
        // see the empty entries to warn of them.
        std::erase_if(pack->saveGameAssets, [](const SaveGameAsset& entry) { return !entry.asset.key(); });
    }
}

// The tests run in order and the first registration wins. If one asset is listed under two names,
// both ids load it, since the id is stored before the address is found to be taken, but
// GetAssetID() gives the id of the first name.
void SaveGameAssetProvider::Register(const SaveGameAssetPack& pack, const SaveGameAsset& entry)
{
    const std::int32_t id = NameHash(pack.name + "_" + entry.name);
    if (!entry.asset.key())
        Log::Warning("Null SaveGameAsset {}", entry.name);
    else if (!assetById.emplace(id, entry.asset).second)
        Log::Error("Error loading savegame asset '{} ': its id {} is already taken", entry.name, id);
    else if (!idByAsset.emplace(entry.asset.key(), id).second)
        Log::Error("Error loading savegame asset '{} ': it is already registered under another name", entry.name);
}

std::int32_t SaveGameAssetProvider::GetAssetID(const std::shared_ptr<const Asset>& asset) const
{
    // The address must be that of the Asset base, as SavedThing::key() takes it; that of a derived
    // pointer may differ.
    const Asset* const key = asset.get();
    return key ? FindId(key, key->name, typeid(*key)) : ReportNullAsset();
}

std::int32_t SaveGameAssetProvider::GetAssetID(Ref<SceneObject> objectTemplate) const
{
    const SceneObject* const key = objectTemplate.get();
    return key ? FindId(key, key->name(), typeid(SceneObject)) : ReportNullAsset();
}

std::int32_t SaveGameAssetProvider::ReportNullAsset()
{
    Log::Error("GetAssetID: null asset.");
    return 0;
}

// The name and kind serve the log message; the address alone decides.
std::int32_t SaveGameAssetProvider::FindId(const void* key, const std::string& assetName,
                                           const std::type_info& kind) const
{
    if (const auto found = idByAsset.find(key); found != idByAsset.end())
        return found->second;
    Log::Error("Missing SaveGameAsset ID named {} of type {}", assetName, ClassName(kind));
    return 0;
}

// The kind serves the log message too. An id of another kind is found here and turns to null in
// the caller: in GetAsset() by the cast, in GetTemplate() by an empty objectTemplate.
SavedThing SaveGameAssetProvider::Find(std::int32_t id, const std::type_info& kind) const
{
    if (const auto found = assetById.find(id); found != assetById.end())
        return found->second;
    Log::Error("Missing SaveGameAsset with id {} of type {}", id, ClassName(kind));
    return {};
}
