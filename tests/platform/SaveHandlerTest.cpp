/*
 * Pins the stored save format from the cipher up to the tree. A blob is two texts, header then
 * tree, each encrypted, turned into Base64 and preceded by its length. Sealed and Unsealed build
 * and open such texts, so the tests can hand the handler blobs with a chosen defect. A rejected
 * blob must be logged, kept in a numbered file and leave a default tree.
 */
#include "platform/save/SaveHandler.h"

#include "engine/device/DataFolder.h"
#include "platform/save/Base64.h"
#include "platform/save/Rijndael256.h"
#include "platform/save/StringCipher.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

namespace {

constexpr const char* kPassPhrase = "0x7C52";
constexpr const char* kHeader = R"({"magic":15899,"version":0,"flags":0,"devVersion":0,"reserved":0})";

// Made by a separate program, so that a mistake shared by our writer and our reader cannot hide.
constexpr const char* kForeignBlob =
    "\xD8\x01"
    "ypeBEsobvcr6wjGzmiPcTaeG7/gUfE5yuYB3ha/uSLu/XTr/tz79LsbDatMRLdkz7+1jxOHL/8+ojidZwUTy2CTvESDoWN3+5oCBk29vrVXC"
    "q3cIenY6FSd0Y6LGB9iWy/sgdYpr6BBCarUwPmHS6ovJ3pvijZfKsQuYjS6mZQ1BFF13Pd7PRg9Q0wmeZeQ7HgpmwQwnk4T19Q+eCsPFFw=="
    "\xD8\x01"
    "PiPoFgA5WUoziU9lZOGxNIu9egCI1CxKy3PurtWcAJ05NhFgkDxmlcaAS3FXx70QAT6bqJsflUJDvI45kLCNuXgiObwB5hHQJyAYEqnoxGlE"
    "HXaoTg5b/fHI+gPHYpDIOKR7/ZLO33tt9ZawqAG6UalzVVzUX8nsuq8+mBDpj+kYineIN1h45meQkcQcuvQDUNB+uXr3g1JT5nViIbtxTw==";

// Compared byte for byte after a round trip, so key order counts too. 0.1 has no exact binary form
// and must still be written as 0.1; the two extreme numbers are the limits of a 32-bit int.
constexpr const char* kFullTree =
    R"({"serverUID":"","userStats":{"firstTimePlaying":true,"hoursPlayed":0.1,"numGamesWithoutProps":1,)"
    R"("numZupletsKilled":2,"numVirusKilled":3,"numZupletsRescuedWithPowerup":4,"numZupletsOuchs":5,"numVirusOuchs":6,)"
    R"("numSeedsCollected":7,"numGiftsCatched":8,"creditsShown":true},)"
    R"("systemSettings":{"bgmVolume":30,"sfxVolume":40,"showQRCode":true},)"
    R"("levelStatus":[{"worldID":4,"levelID":2,"score":900,"seeds":3,"zuplets":4,)"
    R"("rankingProfiles":[{"name":"Zoë \"Z\"","photo":"/p/1","photoOrientation":90,"bPhotoVerticalMirror":true}]}],)"
    R"("worldStatus":[{"worldID":7,"score":1200,"rankingProfiles":[],"stickers":[100,0,35]}],)"
    R"("zuplets":[{"zupletTemplates":[1,2,3,4],"animatorControllers":[5,6,7,8],"bodyMaterial":-2147483648,"arms":10,)"
    R"("faceMesh":11,"facePalette":12,"faceTexture":13,"headProp":14,"sfxPack":15,"danceAnimClipOverride":16,)"
    R"("propDefs":[0,2147483647,0]}],"props":[-1919845803]})";

// The length goes in groups of seven bits, lowest first, with the top bit set while more follow.
// The 65 bytes of kHeader seal to 216 characters: 216 % 128 + 128 = 216 and 216 / 128 = 1, so the
// bytes are D8 01. Two bytes reach up to 16383.
std::string Sealed(std::string_view json, std::string_view passPhrase = kPassPhrase)
{
    const std::string text = StringCipher::Encrypt(json, passPhrase);
    const std::size_t size = text.size();
    return (size < 128 ? std::string{char(size)} : std::string{char(size % 128 + 128), char(size / 128)}) + text;
}

/// Takes one text, with a length of two bytes, off the front of the blob.
std::string Unsealed(std::string& blob)
{
    // One byte is never enough here: an empty text already seals to 96 bytes, which are 128 Base64
    // characters.
    const std::size_t size = std::uint8_t(blob[0]) - 128 + std::uint8_t(blob[1]) * 128;
    const std::string text = blob.substr(2, size);
    blob.erase(0, 2 + size);
    return StringCipher::Decrypt(text, kPassPhrase);
}

// Swaps in another letter of the Base64 alphabet, so the text still decodes and the damage is met
// later. The index must lie past the two length bytes.
std::string Damaged(std::string blob, std::size_t index)
{
    blob[index] = blob[index] == 'A' ? 'B' : 'A';
    return blob;
}

// The block has 32 bytes, hence 64 hex digits; AES fixes it at 16, so an AES library cannot
// replace this cipher.
TEST(Rijndael256, MatchesTheKnownAnswer)
{
    const Vantor::Criptography::Rijndael256 cipher({});
    const auto block = cipher.Encrypt({});
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(block, "")),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
    EXPECT_EQ(cipher.Decrypt(block), decltype(block){});
}

TEST(StringCipher, PadsEveryLengthAndRefusesWrongLengthsAndPadding)
{
    // The lengths sit around the 32-byte block. 31 bytes are padded to 32, but 32 become 64, since
    // padding adds at least one byte; with the 64 bytes in front that makes 96 and 128.
    for (const std::size_t length : {0, 1, 31, 32, 33}) {
        const std::string text(length, '\x20');
        const std::string sealed = StringCipher::Encrypt(text, "key");
        EXPECT_EQ(Base64::Decode(sealed).size(), 64 + (length / 32 + 1) * 32);
        EXPECT_EQ(StringCipher::Decrypt(sealed, "key"), text);
        EXPECT_NE(StringCipher::Encrypt(text, "key"), sealed);
    }

    const std::string bytes = Base64::Decode(StringCipher::Encrypt("x", "key"));
    std::string wrongPadding = bytes;
    wrongPadding[32 + 10] ^= 1;  // in the IV, so that one byte in the middle of the padding changes
    // In turn: nothing, no cipher block, a block cut short, bad padding. Encoding them again keeps
    // Base64 from being the cause of the throw.
    for (const std::string& broken : {std::string(), bytes.substr(0, 64), bytes.substr(0, 95), wrongPadding})
        EXPECT_THROW(StringCipher::Decrypt(Base64::Encode(broken), "key"), std::runtime_error);
    for (const char* notBase64 : {"abc", "ab=c", "a===", "ab!d"})
        EXPECT_THROW(Base64::Decode(notBase64), std::runtime_error) << notBase64;
}

class SaveHandlerTest : public testing::Test {
protected:
    TestWorld world;
    // The shipped template, which holds the pass phrase that every stored save was written under.
    SaveHandler& handler = *world.Add("- {use: services/save}")->GetComponent<SaveHandler>();
};

TEST_F(SaveHandlerTest, WritesExactlyTheStoredFormat)
{
    handler.LoadRetrievedData(Sealed(kHeader) + Sealed(kFullTree) + std::string(9, '\0'));
    const SaveData& save = handler.saveData();
    EXPECT_EQ(save.levelStatus.at(0).worldID, World::WorldID::Move);
    EXPECT_EQ(save.levelStatus.at(0).rankingProfiles.at(0).name, "Zoë \"Z\"");
    EXPECT_EQ(save.zuplets.at(0).headProp, 14);

    std::string blob = handler.GetDataToSave();
    EXPECT_EQ(Unsealed(blob), kHeader);
    EXPECT_EQ(Unsealed(blob), kFullTree);
    EXPECT_EQ(blob, "");
}

TEST_F(SaveHandlerTest, ReadsABlobFromAnotherProgram)
{
    handler.LoadRetrievedData(kForeignBlob);
    SaveData expected;
    expected.serverUID = "Zoë";
    expected.userStats.hoursPlayed = 1.5f;
    expected.props = {-7};
    EXPECT_EQ(handler.saveData(), expected);
}

TEST_F(SaveHandlerTest, FillsInWhatASaveLeavesOut)
{
    // Missing header fields pass, unlike wrong ones. The unknown key and the null must not reject
    // the save, and the single sticker is filled up to three entries.
    handler.LoadRetrievedData(Sealed("{}") +
                              Sealed(R"({"later":1,"serverUID":null,"worldStatus":[{"stickers":[50]}]})"));
    EXPECT_EQ(handler.saveData().systemSettings.bgmVolume, 100);
    EXPECT_EQ(handler.saveData().worldStatus.at(0).stickers, (std::vector{50, 0, 0}));
}

TEST_F(SaveHandlerTest, ARejectedBlobIsLoggedKeptAndGivesAnEmptyTree)
{
    const std::string header = Sealed(kHeader);
    const std::string good = header + Sealed(kFullTree);
    const char* unreadable = "[SAVEHANDLER] ERROR: Exception during data load.";
    const char* brokenTree = "[SAVEHANDLER] ERROR: Deserialization of the save failed: ";
    // The line tells how far loading came: unreadable until the header is understood, brokenTree
    // after it. 81435 is 65536 + 15899, so a reader that cut the magic down to 16 bits would
    // accept it.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(0, 50), unreadable},
        {std::string(12, '\xFF'), unreadable},
        {Damaged(good, 5), unreadable},
        {Sealed(kHeader, "0x0000") + Sealed(kFullTree, "0x0000"), unreadable},
        {Sealed(R"({"magic":81435})") + Sealed(kFullTree), unreadable},
        {Sealed(R"({"magic":7})"),
         "[SAVEHANDLER] ERROR: Mismatched SAVE magic!. Expected: 15899, found: 7. Aborting load."},
        {Sealed(R"({"version":1})") + Sealed(kFullTree),
         "[SAVEHANDLER] ERROR: Can't load from a newer version of the save. Current: 0, Found: 1"},
        {header, brokenTree},
        {good.substr(0, good.size() - 1), brokenTree},
        {Damaged(good, header.size() + 5), brokenTree},
        {header + Sealed("null"), brokenTree},
        {header + Sealed(R"({"props":["hat"]})"), brokenTree},
    };
    int number = 0;
    for (const auto& [blob, line] : cases) {
        SCOPED_TRACE(++number);
        // Gives the rejected load something to clear; an untouched default tree would pass the
        // comparison below unnoticed.
        handler.saveData().props = {1};
        if (world.CountLogged(line) == 0)
            world.ExpectError(line);
        const int loggedBefore = world.CountLogged(line);
        handler.LoadRetrievedData(blob);
        EXPECT_EQ(world.CountLogged(line), loggedBefore + 1);
        EXPECT_EQ(handler.saveData(), SaveData());
        EXPECT_EQ(ReadWholeFile(world.dataFolder() / fmt::format("save.rejected-{}.dat", number)), blob);
    }
}

TEST_F(SaveHandlerTest, EachSaveAddsTheGameTimeSinceTheLast)
{
    // 18 s are 18 / 3600 = 0.005 hours. The five seconds at scale 0 must add nothing, nor may the
    // second save, which follows the first at once, count the 18 s again.
    world.RunFor(18s);
    Time::SetScale(0);
    world.RunFor(5s);
    handler.GetDataToSave();
    handler.LoadRetrievedData(handler.GetDataToSave());
    EXPECT_NEAR(handler.saveData().userStats.hoursPlayed, 0.005f, 2e-5f);
}

TEST_F(SaveHandlerTest, FindsStatusByWorldAndLevel)
{
    world.WriteContent("heat.yaml",
                       "{worldID: Heat, levels: [a, '', b], stickers: [{world: Heat, zupletShape: Sphere}]}");
    const World& heat = *Content::Load<World>("heat");
    const World light;
    EXPECT_EQ(handler.GetWorldStatus(heat), nullptr);
    // The reference must stay valid while the entry for light is added, as the comparison of
    // addresses below requires.
    WorldStatus& status = handler.CreateWorldStatus(heat);
    handler.CreateWorldStatus(light);
    world.ExpectError("[SaveHandler] WorldStatus heat of type Heat already created.");
    EXPECT_EQ(&handler.CreateWorldStatus(heat), &status);

    // Shares its level index with the entry for heat, so a lookup by index alone would find the
    // wrong one.
    handler.CreateLevelStatus(light, 1);
    LevelStatus& first = handler.CreateLevelStatus(heat, 1);
    // Unlike for worlds, a second call adds another entry, making three in all, and the lookup
    // still returns the earlier one.
    handler.CreateLevelStatus(heat, 1);
    EXPECT_EQ(handler.GetLevelStatus(heat, 1), &first);
    EXPECT_EQ(handler.GetLevelStatus(heat, 0), nullptr);
    EXPECT_EQ(handler.saveData().levelStatus.size(), 3u);
}

}  // namespace
