// The payload of the connection QR code: as a text, as the record's bytes, and as the contents of a record.
#include "controllers/lan/payload/Ascii85.h"
#include "controllers/lan/payload/QRData.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/KeptWorld.h"
#include "support/TestWorld.h"

namespace {

// Reads the text outside any try block, so a record whose own text is refused ends the run as a
// finding too.
void DemandRoundTrip(QRData record)
{
    const std::string text = record.ToQRString();
    Demand(QRData::FromQRString(text) == record, "a record changed on its way out and in again");
}

// A refusal by runtime_error is a fair answer to a bad text; any other exception escapes and
// counts as a finding.
void TryText(std::string_view text)
{
    QRData record;
    try {
        record = QRData::FromQRString(text);
    } catch (const std::runtime_error&) {
        return;
    }
    DemandRoundTrip(record);
}

}  // namespace

void TryInput(std::string_view input)
{
    if (!KeptWorld<TestWorld>()) {
        RenewWorld<TestWorld>();
        DemandNoErrorsBut();
    }
    TryText(input);

    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    const std::string text = Ascii85::Encode(bytes);
    Demand(Ascii85::Decode(text) == bytes, "Ascii85 changed the bytes");
    // With the prefix and sound Ascii85 around them, arbitrary bytes get past the text checks to
    // the record's own parsing.
    TryText(std::string(QRData::k_QRMagic) + text);

    QRData record;
    record.flags = TakeByte(input);
    record.subnetCIDR = TakeByte(input);
    // The first byte ends up highest: in a four-byte ip, 1, 2, 3, 4 become 0x01020304.
    for (std::size_t i = 0; i < sizeof record.ip; ++i)
        record.ip = record.ip << 8 | TakeByte(input);
    const std::size_t split = std::min<std::size_t>(TakeByte(input), input.size());
    record.SSID = input.substr(0, split);
    record.passphrase = input.substr(split);
    DemandRoundTrip(record);
}
