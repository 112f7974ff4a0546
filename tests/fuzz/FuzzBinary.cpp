// The local network's messages: read as every kind of record, and sent as a packet to a running host.
#include "controllers/AllRecords.h"
#include "controllers/lan/LanParty.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/KeptWorld.h"
#include "progression/GameSession.h"

namespace {

constexpr int kInputsPerHost = 3000;

Bytes Encoded(const MessageBase& record)
{
    MessageWriter writer;
    record.Serialize(writer);
    return writer.bytes();
}

void TryRecord(const Bytes& bytes, MessageBase&& first, MessageBase&& second)
{
    Bytes written;
    try {
        MessageReader reader(bytes);
        first.Deserialize(reader);
        written = Encoded(first);
    } catch (const MalformedMessage&) {
        return;
    }
    MessageReader reader(written);
    second.Deserialize(reader);
    Demand(reader.atEnd() && Encoded(second) == written, "a record changed on its way out and in again");
}

template <class... Records>
void TryRecordNumber(std::size_t number, const Bytes& bytes, std::type_identity<std::tuple<Records...>>)
{
    using Attempt = void (*)(const Bytes&);
    constexpr Attempt kAttempts[] = {[](const Bytes& input) { TryRecord(input, Records(), Records()); }...};
    kAttempts[number % sizeof...(Records)](bytes);
}

/// In turn in a level of each world, and in the menu.
void StartHost(int number)
{
    constexpr const char* kLevels[] = {"move_3", "heat_3", "cold_3", "still_3"};
    if (const std::size_t turn = number % (std::size(kLevels) + 1); turn < std::size(kLevels)) {
        RenewWorld<LanParty>(std::string(kLevels[turn]));
    } else {
        LanParty& party = RenewWorld<LanParty>(2);
        GameSession::instance->GoToMenu();
        party.RunThroughSceneChange();
    }
    DemandNoErrorsBut({"which is out of range", "not enough sfx channels"});
}

}  // namespace

void TryInput(std::string_view input)
{
    static int count = 0;
    if (count % kInputsPerHost == 0)
        StartHost(count / kInputsPerHost);
    ++count;

    const std::uint8_t choice = TakeByte(input);
    const std::uint8_t id = TakeByte(input);
    const Bytes bytes(input.begin(), input.end());
    TryRecordNumber(choice, bytes, std::type_identity<AllRecords>());

    // With the id 0 the framing is the input's own.
    Bytes packet = bytes;
    if (id != 0)
        packet.insert(packet.begin(), {std::uint8_t(bytes.size()), std::uint8_t(bytes.size() >> 8), id, 0});
    LanParty& party = *KeptWorld<LanParty>();
    UdpPhone& phone = *party.seated[choice % 2];
    if (!phone.isClosed)
        phone.SendPacket(packet, choice & 2 ? kUnreliable : kReliable);
    // The packet leaves in one frame and is heard in the next.
    party.RunFrame(TestWorld::kFrame / 2);
    party.RunFrame(TestWorld::kFrame / 2);
    phone.packets.clear();
}
