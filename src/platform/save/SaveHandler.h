#pragma once

#include "engine/scene/Component.h"
#include "platform/save/SaveData.h"
#include "platform/services/IPlatformManager.h"

/// Owns the save data, and turns it into the blob that the platform stores: an enciphered header and the enciphered
/// tree, each behind its length.
class SaveHandler final : public Component, public ISaveHandler {
public:
    static constexpr std::uint16_t kSaveMagic = 15899;

    struct SaveDataHeader {
        std::uint16_t magic = kSaveMagic;
        std::uint16_t version = SaveData::kSaveDataVersion;
        std::uint8_t flags = 0;
        std::uint8_t devVersion = 0;
        std::uint16_t reserved = 0;
    };

    static inline Ref<SaveHandler> instance;

    static void Describe(Fields<SaveHandler>& fields);

    /// A load or a reset replaces the whole tree, so keep no pointer into it from one frame to the next.
    SaveData& saveData() { return _saveData; }
    void ResetSave() { _saveData = {}; }
    /// For the rest of the run, what gets stored is the tree as it stands now. The game goes on with a scratch copy.
    void FreezeStoredSave();

    /// Null while the world is locked.
    WorldStatus* GetWorldStatus(const World& world);
    WorldStatus& CreateWorldStatus(const World& world);
    /// Null until the level has been finished once.
    LevelStatus* GetLevelStatus(const World& world, int levelId);
    /// Does not look for an existing entry.
    LevelStatus& CreateLevelStatus(const World& world, int levelId);

    void Init() override { ResetSave(); }
    std::string GetDataToSave() override;
    /// A blob that cannot be used is logged and kept in a backup file, and leaves an empty tree.
    void LoadRetrievedData(std::string_view data) override;
    void ClearSave() override { ResetSave(); }

    void OnCreate() override;

private:
    SaveDataHeader ReadHeader(std::string_view& blob) const;
    SaveData ReadBlob(std::string_view blob) const;

    SaveData _saveData;
    std::optional<SaveData> frozenData;
    /// From the template, which every stored save was written under: changing it locks them all out.
    std::string passPhrase;
};
