#include "phonelink/Client.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HostAddress.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "phonelink/Frame.h"
#include "phonelink/Nickname.h"
#include "phonelink/Server.h"
#include "phonelink/Settings.h"
#include "phonelink/Site.h"
#include "phonelink/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace phonelink {
namespace {

constexpr const char* kHostUid = "host";
constexpr std::size_t kMaxDevices = 128;
constexpr int kMaxDevicesPerAddress = 16;
// Its page, a reload whose old socket has not yet gone, and a second tab.
constexpr int kMaxSocketsOfAReturningPhone = 3;
// While the host stalls it reads no sockets, which must not count as the phones' silence.
constexpr float kLongestFrameSeconds = 0.5f;
constexpr double kSecondsBetweenDropLines = 1;
constexpr double kHangUpSeconds = 1;
// Reports kept to read the next frames into: a device's few latest, and not many in all, for a frame may hold a few
// thousand members.
constexpr std::ptrdiff_t kKeptPerDevice = 4;
constexpr std::size_t kMaxKept = 32;
// Room from the start for what a busy frame brings, so that its lists need not grow in play.
constexpr std::size_t kNoticesOfABusyFrame = 64;

std::string AdvertisedHost(const Settings& settings)
{
    if (settings.address.empty() || settings.address == "0.0.0.0" || settings.address == "::")
        return HostAddress();
    const bool isIpv6 = settings.address.find(':') != std::string::npos;
    return isIpv6 ? "[" + settings.address + "]" : settings.address;
}

/// A number for the id must be a whole one; any other type is left for the game to turn down.
bool IsMessage(const Json& frame)
{
    const auto id = frame.find("id");
    return id != frame.end() && (!id->is_number_float() || std::trunc(id->get<double>()) == id->get<double>());
}

}  // namespace

struct Client::Report {
    int deviceId;
    Json message;
};

Client::Client() : storage(std::make_unique<Storage>(Engine::config().dataFolder / "platform.json"))
{
    kept.reserve(kMaxKept);
    for (auto* list : {&notices, &noticesDue})
        list->reserve(kNoticesOfABusyFrame);
    for (auto* list : {&reports, &reportsDue})
        list->reserve(kNoticesOfABusyFrame);
}

Client::~Client() = default;

void Client::Listen(const Settings& settings)
{
    server = std::make_unique<Server>(settings, *this);
    language = settings.language;
    siteOrigin =
        fmt::format("{}://{}:{}", settings.secure() ? "https" : "http", AdvertisedHost(settings), server->port());
    server->Show(siteOrigin);
    fmt::print("Join at {}\n", joinUrl());
    std::fflush(stdout);
}

std::string Client::joinUrl() const
{
    return fmt::format("{}/?code={}", siteOrigin, code());
}

void Client::Message(int deviceId, const Json& message)
{
    outbox.push_back({deviceId, message.dump(-1, ' ', false, Json::error_handler_t::replace)});
}

void Client::HangUpSoon(int deviceId)
{
    if (IsPresent(deviceId) && devices.at(deviceId).hangUpIn < 0)
        devices.at(deviceId).hangUpIn = kHangUpSeconds;
}

const std::string& Client::GetUID(int deviceId) const
{
    // Asked for each message, and so given where it lies.
    static const std::string host = kHostUid, none;
    if (deviceId == kScreen)
        return host;
    const Device* device = FindDevice(deviceId);
    return device ? device->identity.uid : none;
}

std::string Client::GetNickname(int deviceId) const
{
    const Device* device = FindDevice(deviceId);
    return device ? device->identity.nickname : "";
}

std::string Client::GetProfilePicture(int deviceId, int size) const
{
    const Device* device = FindDevice(deviceId);
    return device ? AvatarPath(device->identity.uid, size) : "";
}

std::shared_ptr<Texture> Client::LoadPicture(std::string_view address) const
{
    const auto avatar = FindAvatar(address);
    auto image = avatar ? Image::DecodeSvg(avatar->body) : std::nullopt;
    return image ? Texture::Create(std::move(*image)) : nullptr;
}

void Client::DownloadPicture(std::string address, Callback<std::shared_ptr<Texture>> onArrived)
{
    Post([this, address = std::move(address), onArrived = std::move(onArrived)] {
        if (const auto picture = LoadPicture(address))
            Guarded(this, "a picture's arrival", [&] { onArrived(picture); });
    });
}

bool Client::IsPremium(int deviceId) const
{
    const Device* device = FindDevice(deviceId);
    return device && device->isPremium;
}

void Client::SetPremium(int deviceId, bool isPremium)
{
    devices.at(deviceId).isPremium = isPremium;
}

void Client::ShowAd()
{
    Post([this] { onAdComplete(false); });
}

void Client::RequestPersistentData()
{
    RequireReady();
    Json data = storage->Load();
    PostLanded(false);
    Post([this, data = std::move(data)] { onPersistentDataLoaded(data); });
}

void Client::StorePersistentData(const std::string& key, const Json& value, std::string uid)
{
    RequireReady();
    if (uid.empty())
        uid = kHostUid;
    // The write before this one has landed by now, or failed.
    storage->Store(uid, key, value);
    PostLanded(false);
}

void Client::FinishStoring()
{
    PostLanded(true);
}

void Client::PostLanded(bool wait)
{
    for (std::string& uid : storage->TakeLanded(wait))
        Post([this, uid = std::move(uid)] { onPersistentDataStored(uid); });
}

std::optional<int> Client::Admit(std::string_view hello, const std::string& address, Outlet outlet)
{
    const bool hasRoom = HasRoomFor(address);
    auto verdict = doorman.Check(hello, address, hasRoom);
    // A phone welcomed before comes back whatever the room, but not as a crowd of its own.
    if (const auto* identity = std::get_if<Identity>(&verdict); identity && !hasRoom) {
        const auto isIt = [&](const auto& entry) {
            return !entry.second.hasLeft && entry.second.identity.uid == identity->uid;
        };
        if (std::ranges::count_if(devices, isIt) >= kMaxSocketsOfAReturningPhone)
            verdict = Refusal{"busy"};
    }
    if (const auto* refusal = std::get_if<Refusal>(&verdict)) {
        outlet(fmt::format(R"({{"refused":{{"reason":"{}"}}}})", refusal->reason));
        return std::nullopt;
    }
    outlet(R"({"welcome":{}})");
    const int deviceId = nextDeviceId++;
    devices[deviceId] = {std::get<Identity>(verdict), address, std::move(outlet)};
    Post([this, deviceId] { onConnect(deviceId); });
    return deviceId;
}

void Client::Receive(int deviceId, std::string_view frame)
{
    if (!IsPresent(deviceId))
        return;
    Json message = Read(deviceId, frame);
    if (IsMessage(message)) {
        PostReport(deviceId, std::move(message));
        return;
    }
    if (const auto name = FindText(message, "profile", "name"))
        Rename(deviceId, CleanNickname(*name));
    else
        CountDroppedFrame(deviceId);
    Keep(deviceId, std::move(message));
}

Json Client::Read(int deviceId, std::string_view frame)
{
    // The latest first: a phone mostly sends the same report again.
    for (auto report = kept.rbegin(); report != kept.rend(); ++report) {
        if (report->deviceId == deviceId && RereadFrame(frame, report->message)) {
            Json message = std::move(report->message);
            kept.erase(std::next(report).base());
            return message;
        }
    }
    return ParseFrame(frame);
}

void Client::PostReport(int deviceId, Json message)
{
    notices.push_back({{}, reports.size()});
    reports.push_back({deviceId, std::move(message)});
}

void Client::Keep(int deviceId, Json message)
{
    if (!message.is_object() || !IsPresent(deviceId))
        return;
    const auto isItsOwn = [deviceId](const Report& report) { return report.deviceId == deviceId; };
    if (std::ranges::count_if(kept, isItsOwn) >= kKeptPerDevice)
        kept.erase(std::ranges::find_if(kept, isItsOwn));
    else if (kept.size() >= kMaxKept)
        kept.erase(kept.begin());
    kept.push_back({deviceId, std::move(message)});
}

void Client::KeepReportsHeard()
{
    for (Report& report : reportsDue)
        Keep(report.deviceId, std::move(report.message));
    reportsDue.clear();
}

void Client::Depart(int deviceId)
{
    if (!IsPresent(deviceId))
        return;
    TellDroppedFrames(deviceId);
    std::erase_if(kept, [deviceId](const Report& report) { return report.deviceId == deviceId; });
    // The game may still ask who it was while it hears that device's last messages.
    devices.at(deviceId).hasLeft = true;
    Post([this, deviceId] {
        onDisconnect(deviceId);
        devices.erase(deviceId);
    });
}

std::optional<Resource> Client::Fetch(std::string_view target) const
{
    return FindResource(target);
}

void Client::BeginFrame()
{
    if (server) {
        const float seconds = std::min(Time::unscaledDelta(), kLongestFrameSeconds);
        server->Poll();
        server->Advance(seconds);
    }
    doorman.Advance(Time::unscaledDelta());
    for (auto& [deviceId, device] : devices) {
        device.sinceDropLine += Time::unscaledDelta();
        if (device.sinceDropLine >= kSecondsBetweenDropLines)
            TellDroppedFrames(deviceId);
    }
    HangUpTheTurnedAway();

    // Everything else waits a frame, by when the first scene has begun and subscribed.
    if (!std::exchange(isReady, true)) {
        onReady(code());
        return;
    }
    PostLanded(false);
    // What the notices post meanwhile waits for the next frame. A list that a throwing notice left is dropped.
    noticesDue.clear();
    KeepReportsHeard();
    std::swap(notices, noticesDue);
    std::swap(reports, reportsDue);
    for (const Notice& notice : noticesDue) {
        if (notice.call) {
            notice.call();
        } else {
            const Report& report = reportsDue[notice.report];
            onMessage(report.deviceId, report.message);
        }
    }
    noticesDue.clear();
    KeepReportsHeard();
}

void Client::Flush()
{
    if (outbox.empty())
        return;
    for (const Letter& letter : std::exchange(outbox, {}))
        if (IsPresent(letter.deviceId))
            devices.at(letter.deviceId).outlet(letter.frame);
    if (server)
        server->Poll();
}

const Client::Device* Client::FindDevice(int deviceId) const
{
    const auto found = devices.find(deviceId);
    return found == devices.end() ? nullptr : &found->second;
}

bool Client::IsPresent(int deviceId) const
{
    const Device* device = FindDevice(deviceId);
    return device && !device->hasLeft;
}

bool Client::HasRoomFor(const std::string& address) const
{
    const auto isThere = [&](const auto& entry) { return !entry.second.hasLeft && entry.second.address == address; };
    return devices.size() < kMaxDevices && std::ranges::count_if(devices, isThere) < kMaxDevicesPerAddress;
}

void Client::HangUpTheTurnedAway()
{
    std::vector<int> due;
    for (auto& [deviceId, device] : devices)
        if (device.hangUpIn >= 0 && (device.hangUpIn -= Time::unscaledDelta()) < 0)
            due.push_back(deviceId);
    // A phone inside the process holds no socket, and leaves when it likes.
    for (const int deviceId : due)
        if (server)
            server->HangUp(deviceId);
}

// A phone that sends rubbish on end must not fill the log: after one line, the rest are counted for a second.
void Client::CountDroppedFrame(int deviceId)
{
    Device& device = devices.at(deviceId);
    if (device.sinceDropLine < kSecondsBetweenDropLines) {
        ++device.unloggedDrops;
        return;
    }
    Log::Warning("[PHONELINK] Dropped a frame from device {} that is no message", deviceId);
    device.sinceDropLine = 0;
}

void Client::TellDroppedFrames(int deviceId)
{
    Device& device = devices.at(deviceId);
    if (device.unloggedDrops == 0)
        return;
    Log::Warning("[PHONELINK] Dropped {} more frames from device {} that were no messages", device.unloggedDrops,
                 deviceId);
    device.unloggedDrops = 0;
    device.sinceDropLine = 0;
}

void Client::Rename(int deviceId, std::string nickname)
{
    Device& device = devices.at(deviceId);
    const bool isNew = std::exchange(device.identity.nickname, nickname) != nickname;
    // The game draws a picture at each notice, so a burst of names makes only one.
    if (!isNew || std::exchange(device.isRenamePending, true))
        return;
    Post([this, deviceId] {
        devices.at(deviceId).isRenamePending = false;
        onDeviceProfileChange(deviceId);
    });
}

void Client::RequireReady() const
{
    if (!isReady)
        throw std::runtime_error("The phone link is not ready yet");
}

}  // namespace phonelink
