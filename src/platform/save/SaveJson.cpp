/*
 * Converts the save records to JSON text and back. The VisitFields overloads name each record's
 * keys once, and ToJson and Read both walk them recursively, choosing by type how a value is
 * treated. Reading starts from a default record and overwrites what the text supplies. A new field
 * needs its line in VisitFields, or it is neither stored nor loaded.
 */
#include "platform/save/SaveJson.h"

#include "engine/data/Json.h"
#include "platform/save/SaveHandler.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace SaveJson {
namespace {

// Ignores const, so that one overload serves ToJson with a constant record and Read with one to be
// filled.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Vectors and deques have emplace_back while std::string does not, which keeps strings from being
// stored as lists of characters.
template <class T>
concept List = requires(T list) { list.emplace_back(); };

// Each record's keys, in the order in which they are stored. One list serves writing and reading.

void VisitFields(Is<SaveHandler::SaveDataHeader> auto& record, auto visit)
{
    visit("magic", record.magic);
    visit("version", record.version);
    visit("flags", record.flags);
    visit("devVersion", record.devVersion);
    visit("reserved", record.reserved);
}

void VisitFields(Is<UserStats> auto& record, auto visit)
{
    visit("firstTimePlaying", record.firstTimePlaying);
    visit("hoursPlayed", record.hoursPlayed);
    visit("numGamesWithoutProps", record.numGamesWithoutProps);
    visit("numZupletsKilled", record.numZupletsKilled);
    visit("numVirusKilled", record.numVirusKilled);
    visit("numZupletsRescuedWithPowerup", record.numZupletsRescuedWithPowerup);
    visit("numZupletsOuchs", record.numZupletsOuchs);
    visit("numVirusOuchs", record.numVirusOuchs);
    visit("numSeedsCollected", record.numSeedsCollected);
    visit("numGiftsCatched", record.numGiftsCatched);
    visit("creditsShown", record.creditsShown);
}

void VisitFields(Is<SystemSettings> auto& record, auto visit)
{
    visit("bgmVolume", record.bgmVolume);
    visit("sfxVolume", record.sfxVolume);
    visit("showQRCode", record.showQRCode);
}

void VisitFields(Is<RankingProfile> auto& record, auto visit)
{
    visit("name", record.name);
    visit("photo", record.photo);
    visit("photoOrientation", record.photoOrientation);
    visit("bPhotoVerticalMirror", record.bPhotoVerticalMirror);
}

void VisitFields(Is<LevelStatus> auto& record, auto visit)
{
    visit("worldID", record.worldID);
    visit("levelID", record.levelID);
    visit("score", record.score);
    visit("seeds", record.seeds);
    visit("zuplets", record.zuplets);
    visit("rankingProfiles", record.rankingProfiles);
}

void VisitFields(Is<WorldStatus> auto& record, auto visit)
{
    visit("worldID", record.worldID);
    visit("score", record.score);
    visit("rankingProfiles", record.rankingProfiles);
    visit("stickers", record.stickers);
}

// Hands over to the type's own list of fields, so that the generic code can treat it like the
// other records.
void VisitFields(Is<ZupletDNA> auto& record, auto visit)
{
    ZupletDNA::VisitFields(record, visit);
}

void VisitFields(Is<SaveData> auto& record, auto visit)
{
    visit("serverUID", record.serverUID);
    visit("userStats", record.userStats);
    visit("systemSettings", record.systemSettings);
    visit("levelStatus", record.levelStatus);
    visit("worldStatus", record.worldStatus);
    visit("zuplets", record.zuplets);
    visit("props", record.props);
}

// The record branch relies on records being aggregates: one that gains a constructor or a private
// member would no longer match it. A float that is infinite or not a number is stored as 0, as
// JSON cannot spell it.
template <class T>
Json ToJson(const T& value)
{
    if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(ToJson(item));
        return list;
    } else if constexpr (std::is_aggregate_v<T>) {
        Json object = Json::object();
        VisitFields(value, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
        return object;
    } else if constexpr (std::is_same_v<T, float>) {
        // By way of its shortest spelling, or 0.1 would be stored as 0.10000000149011612.
        return std::isfinite(value) ? Json::parse(fmt::format("{}", value)).template get<double>() : 0.0;
    } else {
        // An enum goes out as its number, so renumbering its values changes what stored saves
        // mean.
        return value;
    }
}

// The key and kind make up the message, as in "score is not a whole number in its range".
void Require(bool isRight, std::string_view key, std::string_view kind)
{
    if (!isRight)
        throw std::runtime_error(fmt::format("{} is not {}", key, kind));
}

template <class Integer>
Integer ReadInteger(const Json& json, std::string_view key)
{
    // The parser keeps non-negative numbers as unsigned and negative ones as signed, so each kind
    // is checked in its own type. Without the check, 70000 would wrap to 4464 in a 16-bit field. A
    // number with a fraction, even 1.0, is refused.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    Require(fits, key, "a whole number in its range");
    return json.get<Integer>();
}

template <class T>
void Read(T& value, const Json& json, std::string_view key)
{
    // The value stays as it was. For a null inside a list, that is the default element which has
    // just been appended.
    if (json.is_null())
        return;
    if constexpr (List<T>) {
        Require(json.is_array(), key, "a list");
        // Drops default elements, such as the zeros in stickers, or the stored ones would be added
        // after them.
        value.clear();
        for (const Json& item : json)
            Read(value.emplace_back(), item, key);
    } else if constexpr (std::is_aggregate_v<T>) {
        Require(json.is_object(), key, "an object");
        // Goes through the record's keys and not the text's, which is why unknown keys pass
        // unnoticed.
        VisitFields(value, [&](const char* fieldKey, auto& field) {
            if (const auto found = json.find(fieldKey); found != json.end())
                Read(field, *found, fieldKey);
        });
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<int>(json, key));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        value = ReadInteger<T>(json, key);
    } else {
        // Strings, bools and floats; the library throws its own exception for a wrong type, and
        // that is not a std::runtime_error.
        json.get_to(value);
    }
}

}  // namespace

template <class Record>
std::string Write(const Record& record)
{
    // A nickname that is not UTF-8 must not cost the players their save.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Record LoadAs(std::string_view text)
{
    const Json json = Json::parse(text);
    // Read would accept a bare null and leave every default in place, so the outermost value is
    // checked first.
    Require(json.is_object(), "the text", "an object");
    Record record;
    Read(record, json, "the text");
    return record;
}

// The template bodies are visible only here, so each record that other code writes or loads needs
// its instantiation below, or linking fails.
template std::string Write(const SaveData&);
template std::string Write(const SaveHandler::SaveDataHeader&);
template SaveData LoadAs(std::string_view);
template SaveHandler::SaveDataHeader LoadAs(std::string_view);

}  // namespace SaveJson
