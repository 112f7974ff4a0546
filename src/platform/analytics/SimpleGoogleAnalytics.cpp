/*
 * Turns game events and scene changes into form posts for an analytics endpoint. InitAnalytics
 * comes first: it settles the client id, opens the session and subscribes to scene loads. The
 * methods that report a hit name only its own fields and pass them to SendData, which drops them
 * while analytics are off or have no address, and otherwise puts them after the base values,
 * escapes them and posts them. In validation mode a routine then waits for the answer and logs the
 * verdict.
 */
#include "platform/analytics/SimpleGoogleAnalytics.h"

#include "engine/data/Json.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kAppName = "ROZERIV_AZAVE_VEZADIZ_ODOZEZOZAZ";
// The key under which the client id outlives a run. Under another key the stored id would not be
// found, and the device's current one would be taken instead.
constexpr const char* kClientIdPreference = "_simplGA_anonID";
// Both paths are appended directly to the base address, so they bring the slash and the address
// must not end in one.
constexpr const char* kCollectPath = "/collect";
constexpr const char* kValidatePath = "/debug/collect";

// The texts that an event hit sends as "ec", "ea" and "el".
struct EventHit {
    std::string category;
    std::string action;
    std::string label;
};

// Picks the texts for an event, or nothing for a type that sends none. With "Ice" as the extra
// category, FinishLevelWin gives the category "FinishLevel_Ice", while FinishLevelWinGeneric gives
// plain "FinishLevel" and ignores the extra text.
std::optional<EventHit> HitFor(AnalyticsEventType type, const std::string& value, const std::string& extraCategory)
{
    using enum AnalyticsEventType;
    const std::string level = "FinishLevel_" + extraCategory;
    switch (type) {
    case PlayWorldHotspot: return EventHit{"StartGame", "Hotspot", value};
    case PlayWorldNPlayers: return EventHit{"StartGame", "PlayersSelected", value};
    case PlayWorldZupletSelected: return EventHit{"StartGame", "ZupletSelected", value};
    case PlayWorldPropsSelected: return EventHit{"StartGame", "PropSelected", value};
    case FinishLevelTime: return EventHit{level, "TimeFinish", value};
    case FinishLevelSavedZuplets: return EventHit{level, "SavedZuplets", value};
    case FinishLevelCatchedSeeds: return EventHit{level, "CollectedSeeds", value};
    case FinishLevelWin: return EventHit{level, "Win", value};
    case FinishLevelLose: return EventHit{level, "Lose", value};
    case FinishLevelWinGeneric: return EventHit{"FinishLevel", "Win", value};
    case FinishLevelLoseGeneric: return EventHit{"FinishLevel", "Lose", value};
    // Start and finish share a category and an action and differ only in the label; the caller's
    // value is not used.
    case StartHotspot: return EventHit{"Hotspot", "Enable", "True"};
    case FinishHotspot: return EventHit{"Hotspot", "Enable", "False"};
    case UnlockProp: return EventHit{"NewUnlock", "Prop", value};
    case UnlockTrophy: return EventHit{"NewUnlock", "Trophy", "Trophy_" + value};
    case UnlockSticker: return EventHit{"NewUnlock", "Sticker", value};
    case UnlockZuplet: return EventHit{"NewUnlock", "Zuplet", value};
    case VirusEventPass: return EventHit{"VirusEventPassed", value, "True"};
    case VirusEventFail: return EventHit{"VirusEventPassed", value, "False"};
    case NewGame: return EventHit{"NewGame", "ProgressStarted", "True"};
    case Disconnection: return EventHit{"Connection", "IsConnected", "False"};
    case Connection: return EventHit{"Connection", "IsConnected", "True"};
    case ScanQR: return EventHit{"Connection", "Type", "QR"};
    case ConnectedAuto: return EventHit{"Connection", "Type", "Discovery"};
    // A newly added event type lands here too, and stays silent until it gets a case.
    default: return std::nullopt;
    }
}

const char* TextOf(bool flag)
{
    return flag ? "True" : "False";
}

// Appends one custom dimension. Enumerators count from 0 and the keys from 1, so index 0 becomes
// "cd1" and index 8 "cd9". Spaces turn into underscores: "Some Card" is sent as "Some_Card".
void AddDimension(Http::Form& form, int index, std::string text)
{
    std::ranges::replace(text, ' ', '_');
    form.emplace_back(fmt::format("cd{}", index + 1), std::move(text));
}

// Reads the verdict on the first hit of the answer. Text that does not parse gives a discarded
// value, in which the path is not found, so it counts as invalid instead of throwing. The verdict
// must be the boolean true, not a string.
bool IsValidHit(const std::string& validateResponse)
{
    const Json answer = Json::parse(validateResponse, nullptr, false);
    const Json::json_pointer verdict("/hitParsingResult/0/valid");
    return answer.contains(verdict) && answer.at(verdict) == true;
}

// Takes the pointer by value, so the coroutine shares ownership of the request while it is
// suspended and SendData has long returned.
Routine CoLogVerdict(std::shared_ptr<const HttpRequest> request)
{
    co_await Http::WaitFor(request);
    if (!request->succeeded()) {
        Log::Warning("{}", request->error);
    } else if (IsValidHit(request->body)) {
        Log::Info("SimpleGoogleAnalytics hit ok");
    } else {
        Log::Warning("SimpleGoogleAnalytics, hit failed");
        Log::Warning("{}", request->body);
    }
}

}  // namespace

// The client id and the two session flags are not bound here, as InitAnalytics and StartSession
// set them at run time.
void SimpleGoogleAnalytics::Describe(Fields<SimpleGoogleAnalytics>& fields)
{
    fields.Add("baseAddress", &SimpleGoogleAnalytics::baseAddress);
    fields.Add("GoogleTrackingID", &SimpleGoogleAnalytics::GoogleTrackingID);
    fields.Add("EnableGoogleAnalytics", &SimpleGoogleAnalytics::EnableGoogleAnalytics);
    fields.Add("Version", &SimpleGoogleAnalytics::Version);
    fields.Add("OnlyValidate", &SimpleGoogleAnalytics::OnlyValidate);
    fields.Add("AutoTrackScenes", &SimpleGoogleAnalytics::AutoTrackScenes);
    fields.Add("AnonymizeID", &SimpleGoogleAnalytics::AnonymizeID);
    fields.Add("AnonymizeIP", &SimpleGoogleAnalytics::AnonymizeIP);
    fields.Add("developerDevices", &SimpleGoogleAnalytics::developerDevices);
}

// Can be called again: the stored id is kept, the session is not started twice and the scene
// subscription is renewed.
void SimpleGoogleAnalytics::InitAnalytics()
{
    if (!EnableGoogleAnalytics)
        return;
    Log::Info("Initializing Analytics-> AppName: {}", kAppName);
    // The device's id is taken only when none is stored, so hits keep the same client id even if
    // the device later reports another.
    if (!Preferences::Has(kClientIdPreference)) {
        Preferences::SetString(kClientIdPreference, DeviceInfo::uniqueId());
        Preferences::Save();
    }
    clientId = Preferences::GetString(kClientIdPreference);
    // Must come before StartSession, whose hit SendData would otherwise drop because
    // AnalyticsStarted is still false.
    bStartAnalytics = true;
    if (!sessionStarted)
        StartSession();

    // Removed before it is added, so that a second call does not report each scene twice. It also
    // ends the tracking if AutoTrackScenes has been turned off in between.
    Scenes::onSceneLoaded().Unsubscribe(this, &SimpleGoogleAnalytics::OnSceneLoaded);
    if (AutoTrackScenes)
        Scenes::onSceneLoaded().Subscribe(this, &SimpleGoogleAnalytics::OnSceneLoaded);
}

void SimpleGoogleAnalytics::StartSession()
{
    SendData({{"sc", "start"}, {"dp", "start"}});
    // Records that a start was attempted, not that a hit went out: with an empty base address the
    // flag is set all the same.
    sessionStarted = true;
}

// Compares the device's current id, not the stored client id that the hits carry.
bool SimpleGoogleAnalytics::IsDevDevice() const
{
    return std::ranges::find(developerDevices, DeviceInfo::uniqueId()) != developerDevices.end();
}

void SimpleGoogleAnalytics::TrackEventType(AnalyticsEventType typeEvent, const std::string& valueS,
                                           const std::string& extraCategory)
{
    // Needs both a mapping and a started session. Unlike in TrackEvent, an empty label is sent as
    // an empty field.
    if (const auto hit = HitFor(typeEvent, valueS, extraCategory); hit && sessionStarted)
        SendData({{"t", "event"}, {"ec", hit->category}, {"ea", hit->action}, {"el", hit->label}});
}

// Has no session test of its own, so the checks in SendData alone decide whether the hit goes out.
void SimpleGoogleAnalytics::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                       std::int64_t value)
{
    Http::Form values = {{"t", "event"}, {"ec", category}, {"ea", action}};
    if (!label.empty())
        values.emplace_back("el", label);
    if (value != 0)
        values.emplace_back("ev", std::to_string(value));
    SendData(values);
}

void SimpleGoogleAnalytics::TrackPage(const std::string& hostname, const std::string& page, const std::string& title)
{
    if (sessionStarted)
        SendData({{"t", "pageview"}, {"dh", hostname}, {"dp", page}, {"dt", title}});
}

void SimpleGoogleAnalytics::TrackScreen(const std::string& screen)
{
    SendData({{"t", "screenview"}, {"cd", screen}});
}

void SimpleGoogleAnalytics::TrackSocial(const std::string& action, const std::string& network,
                                        const std::string& target)
{
    SendData({{"t", "social"}, {"sa", action}, {"sn", network}, {"st", target}});
}

void SimpleGoogleAnalytics::TrackException(const std::string& description, bool fatal)
{
    SendData({{"t", "exception"}, {"exd", description}, {"exf", fatal ? "1" : "0"}});
}

// The amounts are texts that are not parsed or reformatted here, so the caller settles their
// number format.
void SimpleGoogleAnalytics::EcommerceTransaction(const std::string& id, const std::string& affiliation,
                                                 const std::string& revenue, const std::string& shipping,
                                                 const std::string& tax, const std::string& currency)
{
    SendData({{"t", "transaction"},
              {"ti", id},
              {"ta", affiliation},
              {"tr", revenue},
              {"ts", shipping},
              {"tt", tax},
              {"cu", currency}});
}

// The id goes out as "ti", the key that EcommerceTransaction uses too; the same id ties an item to
// its transaction.
void SimpleGoogleAnalytics::EcommerceItem(const std::string& id, const std::string& name, const std::string& price,
                                          const std::string& quantity, const std::string& code,
                                          const std::string& category, const std::string& currency)
{
    SendData({{"t", "item"},
              {"ti", id},
              {"in", name},
              {"ip", price},
              {"iq", quantity},
              {"ic", code},
              {"iv", category},
              {"cu", currency}});
}

// This class knows nothing of the progress; ServerGoogleAnalytics overrides it with answers from
// the save.
std::string SimpleGoogleAnalytics::GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4 /*cgad*/) const
{
    return {};
}

// Only appends to the caller's form and sends nothing. The text comes from a virtual call, and
// playTime, with the number 1, goes under "cd2".
void SimpleGoogleAnalytics::TrackCustomDimensionPS4(Http::Form& ht, CustomGoogleAnalyticsDimensionPS4 cgad) const
{
    AddDimension(ht, static_cast<int>(cgad), GetCustomAnalyticsDimensionPS4(cgad));
}

std::string SimpleGoogleAnalytics::DimensionText(CustomGoogleAnalyticsDimension dimension) const
{
    using enum CustomGoogleAnalyticsDimension;
    switch (dimension) {
    case uniqueID: return clientId;
    case deviceModel: return DeviceInfo::model();
    case graphicsDeviceName: return DeviceInfo::graphics().name;
    case graphicsMemorySize: return std::to_string(DeviceInfo::graphics().memoryMegabytes);
    case operatingSystem: return DeviceInfo::operatingSystem();
    case processorType: return DeviceInfo::processor();
    case supportsGyroscope: return TextOf(DeviceInfo::kHasGyroscope);
    case supportsAccelerometer: return TextOf(DeviceInfo::kHasAccelerometer);
    case graphicsDeviceType: return DeviceInfo::graphics().interfaceName;
    }
    // Left for a number outside the enumeration, as each enumerator has a case above.
    return "unknown";
}

// Built anew for each hit, so a changed screen size or language shows in the next one.
Http::Form SimpleGoogleAnalytics::BaseValues() const
{
    Http::Form form = {
        {"v", std::to_string(Version)},
        {"tid", GoogleTrackingID},
        {"cid", clientId},
        {"an", kAppName},
        {"aid", DeviceInfo::kApplicationId},
        {"av", DeviceInfo::kApplicationVersion},
        {"ds", DeviceInfo::kPlatformName},
        {"sr", fmt::format("{}x{}", Screen::width(), Screen::height())},
        {"ul", DeviceInfo::languageName()},
        {"hn", DeviceInfo::kDeviceType},
    };
    if (AnonymizeIP)
        form.emplace_back("aip", "1");
    // Walks the enumeration itself, so a new enumerator is sent without a change here. It still
    // needs a case in DimensionText, or its text is "unknown".
    for (const Enumerator& dimension : Enumerators<CustomGoogleAnalyticsDimension>())
        AddDimension(form, dimension.value,
                     DimensionText(static_cast<CustomGoogleAnalyticsDimension>(dimension.value)));
    return form;
}

void SimpleGoogleAnalytics::SendData(const Http::Form& values)
{
    if (!AnalyticsStarted() || baseAddress.empty())
        return;
    Http::Form form = BaseValues();
    // Appended without a look for repeated keys, so a key that is also in the base values would be
    // sent twice.
    form.insert(form.end(), values.begin(), values.end());
    // Posting escapes them again. Reports are built on the values in that form.
    for (auto& [key, value] : form)
        value = Http::Escape(value);

    // The request is followed up only when validating; otherwise its outcome is ignored.
    const auto request = Http::PostForm(baseAddress + (OnlyValidate ? kValidatePath : kCollectPath), form);
    if (OnlyValidate)
        StartRoutine(CoLogVerdict(request));
}

// The load mode is ignored, so any load that raises the event counts as a new screen.
void SimpleGoogleAnalytics::OnSceneLoaded(Scene& scene, LoadMode)
{
    TrackScreen(scene.name());
}
