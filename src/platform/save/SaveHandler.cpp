/*
 * Holds the live progress tree and converts it to and from the stored blob. Writing turns the
 * header and then the tree into JSON, enciphers each and puts its length in front; reading takes
 * them off in the same order and checks the header before it touches the tree. Failures on the way
 * in all become a std::runtime_error, upon which LoadRetrievedData backs up the blob and starts
 * from an empty tree. Once a frozen copy exists, it is written in place of the live tree.
 */
#include "platform/save/SaveHandler.h"

#include "platform/save/SaveBackup.h"
#include "platform/save/SaveJson.h"
#include "platform/save/StringCipher.h"
#include "platform/save/UserTracker.h"

namespace {

constexpr float kSecondsPerHour = 3600;
// Five bytes of seven bits; a fifth byte that still announces another is rejected.
constexpr int kLongestLengthBits = 35;

/// The length goes first, seven bits to a byte from the lowest; a set high bit means that more follow.
void WriteText(std::string& blob, std::string_view text)
{
    std::size_t length = text.size();
    // A length of 300 becomes 0xAC 0x02: the low seven bits, 0x2C, with the high bit set, then 300
    // >> 7 = 2.
    for (; length >= 0x80; length >>= 7)
        blob += static_cast<char>(length | 0x80);
    blob += static_cast<char>(length);
    blob += text;
}

std::uint64_t TakeLength(std::string_view& blob)
{
    std::uint64_t length = 0;
    for (int shift = 0; shift < kLongestLengthBits && !blob.empty(); shift += 7) {
        const std::uint64_t byte = static_cast<std::uint8_t>(blob.front());
        blob.remove_prefix(1);
        length |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
    throw std::runtime_error("a length is missing or damaged");
}

// Moves blob past the text it returns. The result is a view into the same bytes, so it lasts only
// as long as they do.
std::string_view TakeText(std::string_view& blob)
{
    const std::uint64_t length = TakeLength(blob);
    // Has to come before substr, which would quietly return a shorter text.
    if (length > blob.size())
        throw std::runtime_error("the save is cut short");
    const std::string_view text = blob.substr(0, length);
    blob.remove_prefix(length);
    return text;
}

}  // namespace

void SaveHandler::Describe(Fields<SaveHandler>& fields)
{
    fields.Add("passPhrase", &SaveHandler::passPhrase);
}

void SaveHandler::OnCreate()
{
    instance = this;
    if (passPhrase.empty())
        Log::Error("[SAVEHANDLER] No pass phrase is set, so no stored save can be read");
    Init();
}

WorldStatus* SaveHandler::GetWorldStatus(const World& world)
{
    const auto found = std::ranges::find(_saveData.worldStatus, world.worldID, &WorldStatus::worldID);
    return found != _saveData.worldStatus.end() ? &*found : nullptr;
}

// Asking twice for the same world logs an error and returns the existing entry, so this method
// adds no duplicates.
WorldStatus& SaveHandler::CreateWorldStatus(const World& world)
{
    if (WorldStatus* existing = GetWorldStatus(world)) {
        Log::Error("[SaveHandler] WorldStatus {} of type {} already created.", world.name, EnumName(world.worldID));
        return *existing;
    }
    WorldStatus& status = _saveData.worldStatus.emplace_back();
    status.worldID = world.worldID;
    return status;
}

LevelStatus* SaveHandler::GetLevelStatus(const World& world, int levelId)
{
    const auto found = std::ranges::find_if(_saveData.levelStatus, [&](const LevelStatus& status) {
        return status.worldID == world.worldID && status.levelID == levelId;
    });
    return found != _saveData.levelStatus.end() ? &*found : nullptr;
}

LevelStatus& SaveHandler::CreateLevelStatus(const World& world, int levelId)
{
    LevelStatus& status = _saveData.levelStatus.emplace_back();
    status.worldID = world.worldID;
    status.levelID = levelId;
    return status;
}

void SaveHandler::FreezeStoredSave()
{
    // Only the first call takes the copy; a later one would let scratch progress into the store.
    if (!frozenData)
        frozenData = _saveData;
}

// Has side effects: it moves the tracked time into hoursPlayed and restarts the timer, so that no
// second is counted twice. 1800 seconds add 0.5. With a frozen copy the time goes to the live tree
// only.
std::string SaveHandler::GetDataToSave()
{
    if (const auto tracker = UserTracker::instance) {
        _saveData.userStats.hoursPlayed += tracker->timeSinceLastSave() / kSecondsPerHour;
        tracker->ResetTimerSinceLastSave();
    }
    std::string blob;
    WriteText(blob, StringCipher::Encrypt(SaveJson::Write(SaveDataHeader()), passPhrase));
    WriteText(blob, StringCipher::Encrypt(SaveJson::Write(frozenData ? *frozenData : _saveData), passPhrase));
    return blob;
}

void SaveHandler::LoadRetrievedData(std::string_view data)
{
    try {
        // The tree is replaced only if ReadBlob returns.
        _saveData = ReadBlob(data);
    } catch (const std::runtime_error& rejection) {
        Log::Error("[SAVEHANDLER] ERROR: {}", rejection.what());
        SaveBackup::Keep(data);
        ResetSave();
    }
    // A load moves the freeze to the new tree, or later saves would write back the one from before
    // it.
    if (frozenData)
        frozenData = _saveData;
}

SaveHandler::SaveDataHeader SaveHandler::ReadHeader(std::string_view& blob) const
{
    // Errors of the JSON library are not runtime errors, so they are caught more widely here and
    // rethrown as the kind that LoadRetrievedData handles.
    try {
        return SaveJson::LoadAs<SaveDataHeader>(StringCipher::Decrypt(TakeText(blob), passPhrase));
    } catch (const std::exception&) {
        throw std::runtime_error("Exception during data load.");
    }
}

SaveData SaveHandler::ReadBlob(std::string_view blob) const
{
    const SaveDataHeader header = ReadHeader(blob);
    if (header.magic != kSaveMagic) {
        throw std::runtime_error(
            fmt::format("Mismatched SAVE magic!. Expected: {}, found: {}. Aborting load.", kSaveMagic, header.magic));
    }
    // The match is exact, so raising kSaveDataVersion shuts out the saves written before, unless a
    // conversion is added.
    if (header.version != SaveData::kSaveDataVersion) {
        throw std::runtime_error(fmt::format("Can't load from a newer version of the save. Current: {}, Found: {}",
                                             SaveData::kSaveDataVersion, header.version));
    }
    try {
        SaveData tree = SaveJson::LoadAs<SaveData>(StringCipher::Decrypt(TakeText(blob), passPhrase));
        // The stored list replaced the default one and may be shorter. Missing shapes get 0, and a
        // longer list keeps its extra entries.
        for (WorldStatus& world : tree.worldStatus)
            world.stickers.resize(std::max(world.stickers.size(), kZupletShapeCount));
        return tree;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Deserialization of the save failed: {}", error.what()));
    }
}
