#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace phonelink {
class Client;
}

/// A phone on the real link, without a socket. What it does reaches the game in the next frame (but not in a world's
/// very first one), and the answers are here when that frame ends.
class TestPhone {
public:
    /// Joins at once. Phones of the same name are the same person: a second tab, or the same phone after a restart.
    explicit TestPhone(std::string name);
    TestPhone(const TestPhone&) = delete;
    ~TestPhone();

    /// Comes back after `Leave`, under a new device id.
    void Join();
    void Leave();
    bool isConnected() const { return device.has_value(); }
    int deviceId() const { return device.value(); }
    const std::string& uid() const { return userId; }

    void SendFrame(std::string_view text);
    void Send(const Json& message) { SendFrame(message.dump()); }
    /// `Send(88)`, or `Send(76, {{"option", 0}, {"clicked", true}})`.
    void Send(int id, Json members = Json::object());
    /// The same for a widget, with the control's index and a sequence number added.
    void SendInput(int id, int controlIndex, Json members);
    /// Presses a tap widget and lets go.
    void Tap(int controlIndex);

    /// The game's messages since the last `TakeIds`, oldest first.
    const std::vector<Json>& received() const { return unread; }
    /// Their ids. It forgets them, so that the next call tells only what is new.
    std::vector<int> TakeIds();
    /// The latest message that ever came with this id; null when none has.
    Json Last(int id) const;
    /// The id of the latest message that put a screen up; 0 before the first.
    int screen() const { return screenId; }
    /// The indices of the controls that this phone was last given.
    std::vector<int> controls() const;

private:
    void OnFrameReceived(const std::string& frame);

    std::string name;
    std::string userId;
    Ref<phonelink::Client> link;
    std::optional<int> device;
    std::vector<Json> unread;
    std::map<int, Json> latest;
    int screenId = 0;
    int seqNumber = 0;
};
