/*
 * Pins down the two forms in which controller messages travel, binary and JSON, to the single byte
 * and character. For the round trips a Scrambler fills a record through the record's own Describe;
 * the record is written, read into another one, and both are compared by their binary encoding.
 * This is done for the types listed in AllRecords. The other tests fix how numbers are packed, how
 * chosen records are laid out, and which input has to be refused with MalformedMessage.
 */
#include "controllers/AllRecords.h"
#include "controllers/protocol/BinaryForm.h"
#include "controllers/protocol/JsonForm.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the body alone, without the length and id that WriteMessage puts in front. Comparing these
// bytes compares two records without needing an equality operator for each type.
Bytes Encoded(const MessageBase& record)
{
    MessageWriter writer;
    record.Serialize(writer);
    return writer.bytes();
}

/// Gives every field a value of its own that no record has by default.
struct Scrambler final : FieldCodec {
    explicit Scrambler(bool binary) : binary(binary) {}

    bool isBinary() const override { return binary; }
    void Field(const char*, bool& value) override { value = !value; }
    // The running count gives neighbouring fields of one type different values, so two that are
    // swapped on the way are noticed. The bases need the wider bytes too: -301 does not fit into
    // one byte, and 5'000'000'001 not into 32 bits.
    void Field(const char*, std::int16_t& value) override { value = static_cast<std::int16_t>(-300 - ++count); }
    void Field(const char*, int& value) override { value = -1'900'000'000 - ++count; }
    void Field(const char*, std::int64_t& value) override { value = 5'000'000'000 + ++count; }
    void Field(const char*, float& value) override { value = 0.125f + static_cast<float>(++count); }
    void Field(const char*, Color& value) override { value = Color::Hex(0xE69F00 + ++count); }
    // The accent takes two bytes in UTF-8 and the quotation mark has to be escaped in JSON, so a
    // length counted in characters or a missing escape would show.
    void Field(const char* name, std::string& value) override { value = std::string("é\"") + name; }
    void Field(const char*, std::vector<int>& value) override { value = {++count, -7, 70'000}; }
    void Field(const char*, Bytes& value) override { value = {0, 255, 7}; }
    // A whole number, so that nothing is lost where the JSON form keeps no fraction.
    void WholeOnTheWeb(const char*, float& value) override { value = -4; }
    // A fixed 1 instead of the running count, because a number without an enumerator is refused on
    // reading.
    void EnumeratorNumber(const char*, int& number) override { number = 1; }

    bool binary;
    int count = 0;
};

void ExpectBinaryRoundTrip(MessageBase& sent, MessageBase& received)
{
    Scrambler scrambler(true);
    sent.Describe(scrambler);
    MessageWriter writer;
    writer.WriteMessage(sent);
    const MessageFrame frame = MessageReader(writer.bytes()).ReadFrame();
    EXPECT_EQ(frame.id, sent.messageId());

    // Cuts the body at every length from 0 to one byte short, and each cut has to be refused.
    // Failed reads may leave the record partly filled, so the full read afterwards also has to
    // replace whatever they left.
    for (std::size_t size = 0; size < frame.payload.size(); ++size) {
        MessageReader cut(frame.payload.first(size));
        EXPECT_THROW(received.Deserialize(cut), MalformedMessage) << size << " bytes";
    }
    MessageReader whole(frame.payload);
    received.Deserialize(whole);
    EXPECT_TRUE(whole.atEnd());
    EXPECT_EQ(Encoded(received), Encoded(sent));
}

void ExpectJsonRoundTrip(MessageBase& sent, MessageBase& received)
{
    if (sent.messageId() == MsgTypes::WelcomeMessage || sent.messageId() == MsgTypes::PlayerProfileInfo)
        return;  // raw bytes never travel on the web
    Scrambler scrambler(false);
    sent.Describe(scrambler);
    // Goes through text and back, so that escaping and number formatting are tested and not just
    // the values in memory.
    const Json message = Json::parse(WriteJson(sent).dump());
    EXPECT_EQ(ReadMessageId(message), sent.messageId());
    ReadJson(message, received);
    EXPECT_EQ(Encoded(received), Encoded(sent));
}

template <class Record>
void ExpectRoundTrips()
{
    SCOPED_TRACE(ClassName(typeid(Record)));
    // Two pairs, so that the JSON reading starts from default values and not from what the binary
    // reading left behind.
    Record records[4];
    ExpectBinaryRoundTrip(records[0], records[1]);
    ExpectJsonRoundTrip(records[2], records[3]);
}

TEST(Protocol, EveryRecordSurvivesBothFormsAndNoneIsReadPastItsEnd)
{
    // Unfolds the tuple into one call per type, so a new record is covered as soon as it is listed
    // in AllRecords. It has to be default constructible.
    std::apply([]<class... Records>(const Records&...) { (ExpectRoundTrips<Records>(), ...); }, AllRecords());
}

TEST(Protocol, PacksIntegersAsControllersExpect)
{
    // Up to 240 the byte is the number itself. With a first byte from 241 to 248 the value is 240
    // + 256 * (first - 241) + second, so {248, 255} is 240 + 1792 + 255 = 2287. After 249 two
    // bytes follow, high one first, counted from 2288. From 250 on, the first byte less 247 tells
    // how many bytes follow, low one first: 67824 is 0x0108F0, hence {250, 240, 8, 1}.
    const std::pair<std::uint64_t, Bytes> cases[] = {
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {67823, {249, 255, 255}},
        {67824, {250, 240, 8, 1}},
        {0xFFFFFF, {250, 255, 255, 255}},
        {0x1000000, {251, 0, 0, 0, 1}},
        {0x100000000, {252, 0, 0, 0, 0, 1}},
        {UINT64_MAX, {255, 255, 255, 255, 255, 255, 255, 255, 255}},
    };
    for (const auto& [value, bytes] : cases) {
        MessageWriter writer;
        writer.WritePacked(value);
        EXPECT_EQ(writer.bytes(), bytes) << value;
        EXPECT_EQ(MessageReader(bytes).ReadPacked(), value);
    }
}

TEST(Protocol, LaysRecordsOutAsControllersExpect)
{
    const Json tap = {{"id", 56}, {"controlIndex", -1}, {"seqNumber", 3}, {"status", true}, {"justPressed", true}};
    MessageWriter writer;
    writer.WriteMessage(ReadJson<MsgEvtTapChanged>(tap));
    // The length 8 and the id 56 come first, two bytes each with the low one in front. The control
    // -1 is packed as the unsigned 0xFFFFFFFF, which takes 251 and four bytes; the sequence number
    // and two flags complete the eight.
    EXPECT_EQ(writer.bytes(), (Bytes{8, 0, 56, 0, 251, 255, 255, 255, 255, 3, 1, 1}));

    EXPECT_EQ(Encoded(MsgEvtStartGame()), (Bytes{2, 0, '[', ']', 0}));
    EXPECT_EQ(Encoded(MsgEvtShowZupletSelector()), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Encoded(MsgEvtDeadFeedback()), Bytes{150});
    EXPECT_EQ(Encoded(MsgEvtAllAtOnceAction(AllAtOnceType::TimeFaster, true)), (Bytes{1, 0, 0, 0, 1}));
    EXPECT_EQ(Encoded(MsgEvtVirusTapEvent()), (Bytes{0, 0, 0x80, 0x3F}));
    // A flag byte of 2 reads as false, not as true.
    EXPECT_FALSE(MessageReader(Bytes{2}).Read<MsgShowWaitingScreen>().lookAtTV);

    MsgLevelSelected tooLong;
    // A text of 32768 characters is refused on writing and not cut short.
    tooLong.data.resize(32768);
    EXPECT_THROW(Encoded(tooLong), MalformedMessage);
    // These four bytes are a float that is not a number. The next line announces a body of 9 bytes
    // and brings only one.
    EXPECT_THROW(MessageReader(Bytes{0, 0, 0xC0, 0x7F}).Read<MsgFirstZupletsIntroInput>(), MalformedMessage);
    EXPECT_THROW(MessageReader(Bytes{9, 0, 56, 0, 1}).ReadFrame(), MalformedMessage);
}

TEST(Protocol, WritesJsonAsThePageExpects)
{
    MsgEvtPlayerIndex seat;
    seat.playerColor = {1, 0, 0, 1};
    // The parts are clamped to 0..1 and then scaled to a byte: 0.5 * 255 = 127.5 rounds to 0x80, 2
    // becomes FF and -1 becomes 00.
    seat.playerAddColor = {0.5f, 2, -1, 0};
    EXPECT_EQ(WriteJson(seat).dump(),
              R"({"id":61,"playerIndex":0,"playerColor":"FF0000FF","playerAddColor":"80FF0000",)"
              R"("showUserProfile":false,"bFirstZupletsIntroClient":false})");
    EXPECT_EQ(WriteJson(MsgShowPauseScreen()).dump(), R"({"id":89,"wait":true})");
}

TEST(Protocol, ReadsOnlyJsonThatFitsTheRecord)
{
    const Json wheel = {{"controlIndex", 1}, {"seqNumber", 32767}, {"timestamp", 2}, {"pressed", true}, {"delta", 0.5}};
    EXPECT_EQ(ReadJson<MsgEvtWheelSpun>(wheel).seqNumber, 32767);

    for (const Json& change : Json::parse(R"([{"delta":null}, {"delta":"1"}, {"delta":1e39}, {"pressed":1},
                                              {"seqNumber":32768}, {"controlIndex":-32769}, {"controlIndex":65537},
                                              {"controlIndex":true}, {"seqNumber":1e300}])")) {
        Json broken = wheel;
        // In a merge patch null removes the key, so the first change tests a missing field. Of the
        // others, 65537 would turn into a valid 1 if cut to 16 bits, and 1e39 is beyond what a
        // float can hold.
        broken.merge_patch(change);
        EXPECT_THROW(ReadJson<MsgEvtWheelSpun>(broken), MalformedMessage) << change;
    }
    EXPECT_THROW(ReadJson<MsgChangeVolume>({{"type", 2}, {"value", 1}}), MalformedMessage);
    EXPECT_THROW(ReadMessageId(Json::array({56})), MalformedMessage);
}

}  // namespace
