/*
 * Checks what is kept on disk: preferences, the device id, files written atomically and the data
 * folder itself. The tests work in temporary folders, and a restart is played by ending one
 * TestWorld and building another over the same folder. Some tests also list or count the files
 * afterwards, because a leftover draft would be a failure too.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Preferences, SurviveARestartAlongWithTheDeviceId)
{
    TempFolder folder;
    std::string id;
    {
        TestWorld world(WorldOptions{.dataFolder = folder.path()});
        Preferences::SetInt("count", -3);
        // One frame is enough for a changed preference to reach the file.
        world.RunFrame();
        EXPECT_THAT(ReadWholeFile(folder.path() / "preferences.json"), testing::Optional(HasSubstr("-3")));
        // No frame follows this change, so it has to be saved by the time the world is gone.
        Preferences::SetString("name", "Zoë \"Z\"");
        id = DeviceInfo::uniqueId();
    }
    {
        TestWorld world(WorldOptions{.dataFolder = folder.path()});
        EXPECT_EQ(Preferences::GetInt("count"), -3);
        EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
        // The value is text, so asking for a number gives the fallback.
        EXPECT_EQ(Preferences::GetInt("name", 7), 7);
        EXPECT_FALSE(Preferences::Has("other"));
        EXPECT_EQ(DeviceInfo::uniqueId(), id);
    }
    TestWorld elsewhere;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(DeviceInfo::uniqueId(), id);
}

TEST(Preferences, ADamagedFileGivesAWarningAndAFreshStart)
{
    // An object that is cut off, valid JSON that is not an object, and an empty file.
    for (const char* text : {"{\"count\": ", "[1]", ""}) {
        TempFolder folder;
        folder.Write("preferences.json", text);
        TestWorld world(WorldOptions{.dataFolder = folder.path()});
        EXPECT_EQ(Preferences::GetInt("count", 5), 5);
        EXPECT_EQ(world.CountLogged("is unreadable"), 1) << text;
    }
}

TEST(DataFolder, AnAtomicWriteReplacesTheFileOrLeavesNothingBehind)
{
    TempFolder folder;
    const fs::path file = folder.path() / "saves/save.dat";
    EXPECT_EQ(ReadWholeFile(file), std::nullopt);
    WriteFileAtomically(file, "a longer first version");
    // Shorter than the first version, so none of the old text may remain. The explicit length
    // carries the zero byte, at which a plain C string would end.
    WriteFileAtomically(file, std::string_view("b\0c", 3));
    EXPECT_EQ(ReadWholeFile(file), std::string("b\0c", 3));

    EXPECT_THROW(WriteFileAtomically(folder.path() / "saves", "over a folder"), std::runtime_error);
    EXPECT_THROW(ReadWholeFile(folder.path() / "saves"), std::runtime_error);
    // The two entries are the saves folder and save.dat, so the failed write left no draft.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path()), {}), 2);
}

TEST(DataFolder, OneThatCannotBeMadeSaysWhatToSet)
{
    TempFolder folder;
    folder.Write("file", "");
    // The parent is a plain file, so no folder can be made below it.
    EXPECT_THAT([&] { DataFolder::Prepare(folder.path() / "file/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Set ZUPLETS_DATA_DIR")));
    DataFolder::Prepare(folder.path() / "new/data");
    EXPECT_TRUE(fs::is_empty(folder.path() / "new/data"));
}

TEST(DataFolder, PreparingItRemovesOnlyTheDraftsThatACrashLeft)
{
    TempFolder folder;
    // These stay for different reasons: the first has no draft suffix, the second is a draft but
    // fresh, the third has six letters but not after .json, and the last has seven letters instead
    // of six.
    const std::vector<std::string> kept = {"platform.json", "preferences.json.Fr3sh1", "notes.backup",
                                           "old.json.toolong"};
    for (const std::string& name : kept)
        folder.Write(name, "{}");
    folder.Write("platform.json.a1B2c3", "{\"half");
    // Two of the kept files are aged as well, so it must be their names that save them.
    for (const std::string& name : {"platform.json.a1B2c3", "notes.backup", "old.json.toolong"})
        fs::last_write_time(folder.path() / name, fs::file_time_type::clock::now() - std::chrono::hours(2));

    DataFolder::Prepare(folder.path());
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

}  // namespace
