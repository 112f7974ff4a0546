/*
 * Checks how progress reaches storage and comes back, on the web platform, whose load is answered
 * later, and on the desktop one, which works on save.dat directly. Most tests change the tree
 * through SavedProps, ask for a save and restart the world over the same folder to see what
 * survived. In the web tests Busy marks the time between start and answer; a store asked for in
 * that time must not overwrite a save still being fetched.
 */
#include "engine/device/DataFolder.h"
#include "engine/net/HostAddress.h"
#include "phonelink/Client.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/SaveHandler.h"
#include "platform/services/DesktopPlatformManager.h"
#include "platform/services/DummyPlatformManagerServer.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

namespace {

using Props = std::vector<int>;
using Vantor::Platform::Desktop::DesktopPlatformManager;
using Vantor::Platform::Dummy::DummyPlatformManagerServer;

Props& SavedProps()
{
    return SaveHandler::instance->saveData().props;
}

/// A host whose data folder outlasts it.
class StoredSave : public testing::Test {
protected:
    void Restart(std::string_view scene)
    {
        // The old world is torn down first, which can still store a pending change; the new one
        // must find it.
        world.reset();
        WorldOptions options;
        options.dataFolder = folder.path();
        world = std::make_unique<TestWorld>(options);
        world->Add(scene);
    }

    TempFolder folder;
    std::unique_ptr<TestWorld> world;
};

class WebPlatform : public StoredSave {
protected:
    WebPlatform() { RestartAndLoad(); }

    void RestartWithoutLoading()
    {
        Restart("- {SaveHandler: {passPhrase: \"0x7C52\"}, UserTracker: {}, PlatformManagerServer: {}}");
    }

    void RestartAndLoad()
    {
        RestartWithoutLoading();
        WaitForLoad();
    }

    // Checking Busy first makes sure that a load is really under way, so call this soon after a
    // restart.
    void WaitForLoad()
    {
        EXPECT_TRUE(PlatformManagerServer::instance->Busy());
        EXPECT_TRUE(world->RunUntil([] { return !PlatformManagerServer::instance->Busy(); }, 1s));
    }

    static void Progress(Props props)
    {
        SavedProps() = std::move(props);
        PlatformManagerServer::instance->SaveManager()->AutoSave(false);
    }

    int Stores() const { return world->CountLogged("SAVED SIZE ::::: "); }
};

TEST_F(WebPlatform, AFirstRunKeepsItsNewGame)
{
    RestartWithoutLoading();
    Progress({1});
    WaitForLoad();
    EXPECT_EQ(world->CountLogged("Error accesing save file for READ"), 1);
    world->RunFor(1s);
    Engine::Get<phonelink::Client>().FinishStoring();
    world->RunFrame();
    EXPECT_EQ(world->CountLogged("DATA SAVED uid:"), 1);
    RestartAndLoad();
    EXPECT_EQ(SavedProps(), Props{1});
}

TEST_F(WebPlatform, ABurstOfChangesIsStoredOnceAfterAMomentOfGameTime)
{
    for (const int prop : {1, 2, 3}) {
        Progress({prop});
        world->RunFor(0.25s);
    }
    // About 0.75 s of game time has passed without a store. At scale 0 another two seconds must
    // not trigger it, while 0.1 s at scale 1 must, so the delay runs on game time.
    Time::SetScale(0);
    world->RunFor(2s);
    EXPECT_EQ(Stores(), 0);
    Time::SetScale(1);
    world->RunFor(0.1s);
    EXPECT_EQ(Stores(), 1);
    world->RunFor(2s);
    EXPECT_EQ(Stores(), 1);
    RestartAndLoad();
    EXPECT_EQ(SavedProps(), Props{3});
}

TEST_F(WebPlatform, AChangeRightBeforeExitIsStored)
{
    // With game time stopped the delay cannot run out, so the teardown in Restart has to store the
    // change.
    Time::SetScale(0);
    Progress({4});
    RestartAndLoad();
    EXPECT_EQ(SavedProps(), Props{4});
}

TEST_F(WebPlatform, AProvisionalGameNeverReplacesASaveThatIsStillOnItsWay)
{
    // No frame runs after this, so it is stored when the loop's first restart tears this world
    // down.
    Progress({5});
    for (const bool exitsEarly : {true, false}) {
        RestartWithoutLoading();
        Progress({-1});
        // Lets one frame last ten seconds, longer than the store delay, while the load has not
        // been answered yet.
        Time::SetMaxDelta(10);
        world->RunFrame(10);
        ASSERT_TRUE(PlatformManagerServer::instance->Busy());
        EXPECT_EQ(Stores(), 0);
        if (!exitsEarly)
            world->RunFor(1s);
        RestartAndLoad();
        EXPECT_EQ(SavedProps(), Props{5});
    }
}

TEST_F(WebPlatform, ADeletedOrGarbledSaveLeavesTheTreeAlone)
{
    Progress({6});
    world->RunFor(1s);
    PlatformManagerServer::instance->SaveManager()->DeleteSaveGame();
    RestartWithoutLoading();
    // Set without AutoSave; the load finds nothing and must leave the value as it is.
    SavedProps() = {7};
    WaitForLoad();
    EXPECT_EQ(SavedProps(), Props{7});

    Engine::Get<phonelink::Client>().StorePersistentData("b64", "not Base64!");
    RestartWithoutLoading();
    world->ExpectError("[AirConsoleSaveManager.OnPersistenDataLoaded] Error accesing save file for READ: ");
    SavedProps() = {8};
    WaitForLoad();
    EXPECT_EQ(SavedProps(), Props{8});
    EXPECT_EQ(ReadWholeFile(folder.path() / "save.rejected-1.dat"), "not Base64!");
}

TEST_F(WebPlatform, WithoutASaveHandlerItStaysBusyAndRefusesASecondInit)
{
    Restart("- PlatformManagerServer: {}");
    // Comes too late: the manager has already started without a handler and refuses Init, so Busy
    // stays set and AutoSave stores nothing.
    world->Add("- SaveHandler: {passPhrase: \"0x7C52\"}");
    PlatformManagerServer::instance->Init(SaveHandler::instance);
    Progress({1});
    world->RunFor(1s);
    EXPECT_TRUE(PlatformManagerServer::instance->Busy());
    EXPECT_EQ(Stores(), 0);
    EXPECT_EQ(world->CountLogged("already initialized PlatformManagerServer"), 1);
}

TEST_F(WebPlatform, HasEveryTrophyAndTheInertPlatformHasNone)
{
    const PlatformManagerServer& platform = *PlatformManagerServer::instance;
    EXPECT_TRUE(platform.TrophyManager()->IsTrophyAwarded(3));
    EXPECT_FALSE(platform.DesktopFeatures()->AccessPoint()->StartAP());
    EXPECT_EQ(platform.DesktopFeatures()->Networking()->GetCurrentNetworkInfo().ipAddress, HostAddress());

    const auto inert = DummyPlatformManagerServer::Get();
    inert->TrophyManager()->UnlockTrophy(3);
    EXPECT_FALSE(inert->TrophyManager()->IsTrophyAwarded(3));
    EXPECT_EQ(world->CountLogged("[INFO] [TROPHIES]: Unlocking Trophy 3 ..."), 1);
}

class DesktopPlatform : public StoredSave {
protected:
    DesktopPlatform() { Restart("- SaveHandler: {passPhrase: \"0x7C52\"}"); }

    // Every Restart creates a new SaveHandler, so the manager has to be given the current one
    // again before use.
    static Ref<ISaveManager> Load()
    {
        DesktopPlatformManager::Get()->InitHandler(SaveHandler::instance);
        return DesktopPlatformManager::Get()->SaveManager();
    }

    const std::filesystem::path file = folder.path() / "save.dat";
};

TEST_F(DesktopPlatform, StoresAtOnceAndLeavesNoOldBytes)
{
    const auto manager = Load();
    // The first save is much the longer one, so bytes left over from it would show in the file
    // size. Sizes are compared because encrypting the same text twice gives different bytes.
    SavedProps() = Props(500, 1);
    manager->AutoSave(false);
    SavedProps() = {9};
    manager->AutoSave(false);
    EXPECT_EQ(std::filesystem::file_size(file), SaveHandler::instance->GetDataToSave().size());

    Restart("- SaveHandler: {passPhrase: \"0x7C52\"}");
    Load()->DeleteSaveGame();
    EXPECT_EQ(SavedProps(), Props{9});
    EXPECT_EQ(world->CountLogged("[DESKTOPSAVEMANAGER] Read "), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DesktopPlatform, AFileThatCannotBeOpenedIsLoggedAndNotOverwritten)
{
    // A directory in the place of the file makes opening it fail.
    std::filesystem::create_directory(file);
    world->ExpectError("[DESKTOPSAVEMANAGER] Error accesing save file for READ: ");
    const auto manager = Load();
    manager->AutoSave(false);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "save.rejected-1.dat"));

    // Clears the path of whatever AutoSave left there, so that a directory can block the write
    // this time.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    world->ExpectError("[DESKTOPSAVEMANAGER] Error accesing save file for WRITE: ");
    manager->AutoSave(false);
}

}  // namespace
