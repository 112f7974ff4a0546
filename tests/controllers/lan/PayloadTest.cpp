/*
 * Checks the join payload from the inside out: first the text encoding and address helpers, then
 * the binary record with its checksum and scrambling, and last the widget, whose code is scanned
 * back from a screenshot. HomeNetwork supplies the record that the layout, damage and widget tests
 * share. The widget tests run a whole party and need a frame after a network change before they
 * scan.
 */
#include "controllers/lan/payload/Ascii85.h"
#include "controllers/lan/payload/NetUtils.h"
#include "controllers/lan/payload/QRSettings.h"
#include "engine/ui/UiText.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "phonelink/JoinCard.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

#include "LanParty.h"

#include <gmock/gmock.h>

namespace {

auto FailsWith(const std::string& message)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

QRData HomeNetwork()
{
    QRData record = QRData::MakeNew();
    record.flags = QRData::k_QRFlagsHasIPAddress;
    record.ip = 3232235786;
    record.subnetCIDR = 24;
    return record;
}

TEST(Payload, Base85MatchesItsVectorsAndRefusesWhatIsNone)
{
    // Four zero bytes shrink to "z", but a partial block of three does not and takes one character
    // more than its bytes. A lone 0xFF is padded to 0xFF000000, whose first two base-85 digits are
    // both 81; counted from '%' (37) that is character 118, 'v'.
    const std::pair<Bytes, std::string> kVectors[] = {
        {{0, 0, 0, 0}, "z"}, {{0, 0, 0}, "%%%%"}, {{0, 0, 0, 0, 0xFF}, "zvv"}, {{'a', 'b', 'c'}, "D>Ib"}, {{}, ""}};
    for (const auto& [bytes, text] : kVectors) {
        EXPECT_EQ(Ascii85::Encode(bytes), text);
        EXPECT_EQ(Ascii85::Decode(text), bytes);
    }
    // Bytes of 0xFF avoid the "z" shorthand, so every 4 give 5 characters. 59 bytes make 70 + 4 =
    // 74 characters and no break; 60 make exactly 75, and the break already follows at index 75.
    for (std::size_t size = 57; size <= 63; ++size) {
        const Bytes full(size, 0xFF);
        const std::string text = Ascii85::Encode(full);
        EXPECT_EQ(text.find('\n'), size >= 60 ? 75 : std::string::npos);
        EXPECT_EQ(Ascii85::Decode(text), full);
    }

    EXPECT_THAT([] { Ascii85::Decode("%z"); }, FailsWith("The character 'z' is invalid inside an ASCII85 block."));
    EXPECT_THAT([] { Ascii85::Decode("z%"); }, FailsWith("The last block of ASCII85 data cannot be a single byte."));
    EXPECT_THAT([] { Ascii85::Decode("%$"); },
                FailsWith("Bad character '$' found. ASCII85-V only allows characters '%' to 'y'."));
}

TEST(Payload, AddressesConvertBothWays)
{
    using namespace NetUtils;
    EXPECT_EQ(IPtoUInt("192.168.1.10"), 3232235786u);
    EXPECT_EQ(UIntToIP(3232235786u), "192.168.1.10");
    for (const char* bad : {"fe80::1", "1..2.3", "1.2.3.256", "1.2.3.", "host"})
        EXPECT_THROW(IPtoUInt(bad), std::invalid_argument) << bad;

    for (const auto& [prefix, mask] : {std::pair{24, "255.255.255.0"}, {32, "255.255.255.255"}, {0, "0.0.0.0"}}) {
        EXPECT_EQ(CIDRToSubnetMask(static_cast<std::uint8_t>(prefix)), mask);
        EXPECT_EQ(SubnetMaskToCIDR(mask), prefix);
    }
    EXPECT_EQ(SubnetMaskToCIDR(""), 0);
    EXPECT_EQ(BytesToBSSID(BSSIDToBytes("a:1b:ff")), "0A:1B:FF:00:00:00");
    EXPECT_EQ(BytesToBSSID(Bytes(5, 1)), "00:00:00:00:00:00");
    EXPECT_TRUE(IsSameNetwork(0x0A000001, 0xFF000000, 0x0A123456, 0xFF000000));
    // The address is the same on both sides, so the differing masks alone must make this false.
    EXPECT_FALSE(IsSameNetwork(0x0A000001, 0xFF000000, 0x0A000001, 0xFFFF0000));
}

TEST(Payload, IsLaidOutCheckedAndScrambledAsThePhonesExpect)
{
    const TestWorld world;
    EXPECT_EQ(Crc32::Compute(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xCBF43926u);

    Bytes stream;
    HomeNetwork().Serialize(stream);
    QRData::SimpleXOR(stream, QRSettings::current()->EncodingKey());
    EXPECT_EQ(stream, (Bytes{1, 0, 0, 1, 0, 0, 0x0A, 1, 0xA8, 0xC0, 0x18, 0x85, 0xC6, 0x8D, 0x27}));
    // The 2 are the "KW" prefix. The 15 bytes are three full blocks of 5 characters and 3 bytes
    // that take 4, hence 19.
    EXPECT_EQ(HomeNetwork().ToQRString().size(), 2u + 19u);

    QRData wordy = HomeNetwork();
    wordy.SSID = "Café";
    wordy.passphrase.assign(200, 'x');
    const std::string text = wordy.ToQRString();
    EXPECT_EQ(QRData::FromQRString(text), wordy);
}

TEST(Payload, ADamagedOneIsRefused)
{
    const TestWorld world;
    Bytes stream;
    HomeNetwork().Serialize(stream);
    const auto readFlipped = [&](std::size_t at, std::uint8_t bits) {
        return [=]() mutable {
            Bytes damaged = stream;
            damaged[at] ^= bits;
            QRData::FromQRString("KW" + Ascii85::Encode(damaged));
        };
    };
    EXPECT_THROW(readFlipped(4, 0xFF)(), std::runtime_error);
    // Byte 7 lies inside the address, so the flip still leaves a plausible record and the checksum
    // has to catch it.
    EXPECT_THAT([&] { readFlipped(7, 0x10)(); }, FailsWith("Bad CRC"));
    EXPECT_THAT([&] { readFlipped(0, 0x02)(); }, FailsWith("Bad Version"));
    EXPECT_THAT([&] { QRData::FromQRString(Ascii85::Encode(stream)); }, FailsWith("Bad magic"));
    // Popping comes before the check, so the intact 15 bytes are not tried, while each length from
    // 14 down to 0 is.
    while (!stream.empty()) {
        stream.pop_back();
        EXPECT_THAT([&] { QRData().Deserialize(stream); }, FailsWith("Bad length")) << stream.size();
    }
}

constexpr const char* kWidget = "- {name: Canvas, UiCanvas: {}, children: [use: ui/connection_qr]}";

TEST(ConnectionQR, ScansAsTheHostsPayloadAndFollowsTheNetwork)
{
    LanParty party;
    const auto canvas = party.Add(kWidget);
    party.RunFrame();
    QRData expected = HomeNetwork();
    // The returned text is dropped, so the call matters only for what it changes in the record;
    // wordy above also goes through ToQRString before it is compared.
    expected.ToQRString();
    EXPECT_EQ(QRData::FromQRString(Screenshot().ScanQrCode()), expected);
    EXPECT_THAT(TextProblems(*canvas), testing::IsEmpty());

    APDetails& hotSpot = party.network.hotSpot.emplace();
    hotSpot.SSID = "The Zuplets' living room";
    hotSpot.password = "correct horse battery staple";
    hotSpot.ip = "10.0.0.1";
    hotSpot.netMask = "255.255.0.0";
    party.network.OnLANConnected();
    party.RunFrame();
    const Screenshot shot;
    shot.Save("connection-qr");
    const QRData scanned = QRData::FromQRString(shot.ScanQrCode());
    EXPECT_EQ(std::tuple(scanned.flags, scanned.SSID, scanned.passphrase, scanned.ip, scanned.subnetCIDR),
              std::tuple(3, hotSpot.SSID, hotSpot.password, 0x0A000001u, 16));
    EXPECT_THAT(party.Get<UiText>("Help").text(), testing::HasSubstr(hotSpot.password));
    // One word of the password is enough to search for, so a log line that holds just part of it
    // can be caught too.
    EXPECT_EQ(party.CountLogged("horse"), 0);
}

TEST(ConnectionQR, StandsBesideTheMenusSettings)
{
    LanParty party(2);
    party.Load("ZupletsMenu");
    party.RunFor(1s);
    SimplePauseScreen::instance->Show();
    party.RunFor(1s);
    // The browsers' code would be read as well.
    for (const auto& card : Scenes::FindAll<phonelink::JoinCard>())
        card->object().SetActive(false);
    const Screenshot shot;
    shot.Save("connection-qr-in-settings");
    EXPECT_EQ(QRData::FromQRString(shot.ScanQrCode()).ip, HomeNetwork().ip);
}

TEST(ConnectionQR, OnTheWebPathThereIsOnlyTheText)
{
    TestParty party(Players{0});
    party.Add(kWidget);
    party.RunFrame();
    EXPECT_EQ(Screenshot().ScanQrCode(), "");
    EXPECT_EQ(party.Get<UiText>("Help").text(), "Scan the code with your phone to join");
}

}  // namespace
