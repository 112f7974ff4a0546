#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/scene/Engine.h"
#include "phonelink/Doorman.h"
#include "phonelink/Reception.h"

#include <map>

class Texture;

namespace phonelink {

class Server;
class Storage;
struct Settings;

/// The game's way to the players' phones and to its stored data: `Engine::Get<phonelink::Client>()`.
/// Events are raised at the start of a frame, never inside a call; messages leave together when the frame flushes.
class Client final : public System, public Reception {
public:
    /// The device id that stands for the host itself.
    static constexpr int kScreen = -1;

    Client();
    ~Client() override;

    /// Opens the server and prints where to join. Throws, with a message for the person at the host, when it cannot.
    /// Without this call only phones inside the process can join.
    void Listen(const Settings& settings);

    const std::string& code() const { return doorman.code(); }
    /// "http://192.168.1.20:7420".
    const std::string& origin() const { return siteOrigin; }
    /// The page's address with the code in it.
    std::string joinUrl() const;

    /// Does nothing for a device that has left.
    void Message(int deviceId, const Json& message);
    /// Closes the device's socket a second from now, once what it has been sent is on its way: for a phone that has
    /// been told there is no seat for it, whose page calls again by itself, and which must not keep a place meanwhile.
    void HangUpSoon(int deviceId);

    // These give an empty text for a device whose departure has been announced.
    const std::string& GetUID(int deviceId) const;
    std::string GetNickname(int deviceId) const;
    /// An address on this link that stays good from one run to the next.
    std::string GetProfilePicture(int deviceId, int size) const;
    /// The picture at such an address; null when there is none.
    std::shared_ptr<Texture> LoadPicture(std::string_view address) const;
    /// The same in the next frame, whatever has become of the scene; no call when there is no such picture.
    void DownloadPicture(std::string address, Callback<std::shared_ptr<Texture>> onArrived);

    /// False unless `SetPremium` said otherwise.
    bool IsPremium(int deviceId) const;
    void SetPremium(int deviceId, bool isPremium);
    /// A tag such as "pt-BR". Every device counts as speaking the host's language.
    const std::string& GetLanguage(int /*deviceId*/ = kScreen) const { return language; }
    void SetLanguage(std::string tag) { language = std::move(tag); }

    /// There are no adverts, so `onAdComplete` follows in the next frame.
    void ShowAd();

    // Both throw before `onReady`.
    void RequestPersistentData();
    /// For the host's own user when `uid` is empty. The data reaches the disk a little later: `onPersistentDataStored`
    /// tells when, and a request that follows reads it.
    void StorePersistentData(const std::string& key, const Json& value, std::string uid = {});
    /// Waits until what was stored is on the disk; its `onPersistentDataStored` follows in the next frame.
    void FinishStoring();

    Event<const std::string& /*code*/> onReady;
    Event<int /*deviceId*/> onConnect;
    Event<int /*deviceId*/> onDisconnect;
    Event<int /*deviceId*/, const Json&> onMessage;
    Event<int /*deviceId*/> onDeviceProfileChange;
    /// An object of the stored keys for each user id.
    Event<const Json&> onPersistentDataLoaded;
    Event<const std::string& /*uid*/> onPersistentDataStored;
    Event<> onAdShow;
    Event<bool /*wasShown*/> onAdComplete;
    Event<> onGameEnd;

    std::optional<int> Admit(std::string_view hello, const std::string& address, Outlet outlet) override;
    void Receive(int deviceId, std::string_view frame) override;
    void Depart(int deviceId) override;
    std::optional<Resource> Fetch(std::string_view target) const override;

    void BeginFrame() override;
    void Flush() override;

private:
    struct Device {
        Identity identity;
        std::string address;
        Outlet outlet;
        bool isPremium = false;
        bool hasLeft = false;
        bool isRenamePending = false;
        double hangUpIn = -1;  // seconds; none when negative
        int unloggedDrops = 0;
        double sinceDropLine = 1e9;  // seconds
    };

    struct Letter {
        int deviceId;
        std::string frame;
    };

    /// A frame as read: posted to be heard, or kept so that the device's next frame of its shape is read into it.
    struct Report;

    /// A call, or else the report at that place in the list that is handed out with it.
    struct Notice {
        std::function<void()> call;
        std::size_t report = 0;
    };

    const Device* FindDevice(int deviceId) const;
    bool IsPresent(int deviceId) const;
    bool HasRoomFor(const std::string& address) const;
    void HangUpTheTurnedAway();
    void CountDroppedFrame(int deviceId);
    /// Logs the dropped frames that have not been logged yet.
    void TellDroppedFrames(int deviceId);
    void Rename(int deviceId, std::string nickname);
    void RequireReady() const;
    void Post(std::function<void()> notice) { notices.push_back({std::move(notice)}); }
    void PostReport(int deviceId, Json message);
    /// The frame read into one of the device's kept reports of the same shape, if there is one.
    Json Read(int deviceId, std::string_view frame);
    /// Keeps what has been heard for the device's next frames, as many as the limits allow.
    void Keep(int deviceId, Json message);
    void KeepReportsHeard();
    /// Tells of the stores that have reached the disk, after what was posted before them.
    void PostLanded(bool wait);

    Doorman doorman;
    std::unique_ptr<Storage> storage;
    std::string siteOrigin = "http://localhost";
    std::string language = "en";
    bool isReady = false;
    int nextDeviceId = 1;
    std::map<int, Device> devices;
    std::vector<Notice> notices;
    std::vector<Report> reports;
    std::vector<Letter> outbox;
    // The notices and reports that a frame hands out, taken over from the lists above so that none gives its storage
    // away.
    std::vector<Notice> noticesDue;
    std::vector<Report> reportsDue;
    // Oldest first.
    std::vector<Report> kept;
    std::unique_ptr<Server> server;
};

}  // namespace phonelink
