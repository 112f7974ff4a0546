/*
 * Plays a phone by calling the link directly: frames go in through `Receive` and come back through
 * the callback that `Join` passes. `OnFrameReceived` files each message that has an id twice, in
 * `unread` until `TakeIds` empties it, and in `latest`, which `Last` and `controls` read.
 * Messages, screen and sequence number outlive a `Leave` and a new `Join`.
 */
#include "support/TestPhone.h"

#include "engine/core/NameHash.h"
#include "phonelink/Client.h"
#include "support/PhoneSide.h"

#include <fmt/core.h>

#include <set>

namespace {

constexpr int kStartGame = 52;
constexpr int kTapChanged = 56;
const std::set<int> kScreens = {50, 52, 57, 62, 66, 79, 87, 89, 100};

}  // namespace

TestPhone::TestPhone(std::string name) : name(std::move(name)), link(Engine::Get<phonelink::Client>())
{
    Join();
}

TestPhone::~TestPhone()
{
    Leave();
}

void TestPhone::Join()
{
    // Gives up any earlier device first, so that one phone never holds two.
    Leave();
    const std::string token = fmt::format("{:032x}", static_cast<std::uint32_t>(NameHash(name)));
    const Json hello = {{"hello", {{"code", link->code()}, {"token", token}, {"name", name}}}};
    // The callback keeps `this`, so the phone must stay where it is while it is joined.
    device = link->Admit(hello.dump(), "test", [this](const std::string& frame) { OnFrameReceived(frame); });
    userId = link->GetUID(device.value());
}

void TestPhone::Leave()
{
    if (link && device)
        link->Depart(*device);
    device.reset();
}

void TestPhone::SendFrame(std::string_view text)
{
    // After `Leave`, frames are dropped without a word.
    if (device) {
        const PhoneSide::Host host;
        link->Receive(*device, text);
    }
}

void TestPhone::Send(int id, Json members)
{
    members["id"] = id;
    Send(members);
}

void TestPhone::SendInput(int id, int controlIndex, Json members)
{
    members["controlIndex"] = controlIndex;
    members["seqNumber"] = seqNumber;
    // Runs from 0 to 32767 and then starts again at 0. A `Tap` uses up two numbers, one for each
    // message.
    seqNumber = (seqNumber + 1) % 32768;
    Send(id, std::move(members));
}

void TestPhone::Tap(int controlIndex)
{
    for (const bool isDown : {true, false})
        SendInput(kTapChanged, controlIndex, {{"status", isDown}, {"justPressed", isDown}});
}

std::vector<int> TestPhone::TakeIds()
{
    std::vector<int> ids;
    for (const Json& message : std::exchange(unread, {}))
        ids.push_back(message["id"]);
    return ids;
}

Json TestPhone::Last(int id) const
{
    const auto found = latest.find(id);
    return found == latest.end() ? Json() : found->second;
}

std::vector<int> TestPhone::controls() const
{
    std::vector<int> indices;
    // `playerRoles` is a string that itself holds JSON, hence the second parse. Before the first
    // such message the list is empty.
    if (const Json start = Last(kStartGame); !start.is_null())
        for (const Json& role : Json::parse(start["playerRoles"].get<std::string>()))
            indices.push_back(role["controlIndex"]);
    return indices;
}

void TestPhone::OnFrameReceived(const std::string& frame)
{
    Json message = Json::parse(frame);
    if (!message.contains("id"))
        return;
    const int id = message["id"];
    if (kScreens.contains(id))
        screenId = id;
    // A copy, which must come before the next line moves the message away.
    latest[id] = message;
    unread.push_back(std::move(message));
}
