/*
 * Boots the real first scene and checks when it moves on to the target scene. Restart builds a
 * fresh world over the same data folder, so what one run stored is what the next one finds. The
 * scene change has to wait for the answer about the stored save, and a rejected save must end in a
 * new game, not in a stuck boot.
 */
#include "phonelink/Client.h"
#include "platform/PlatformManagerServer.h"
#include "platform/save/Base64.h"
#include "platform/save/SaveHandler.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

namespace {

/// The real first scene, leading to an empty one.
class Intro : public testing::Test {
protected:
    void Restart()
    {
        world.reset();
        WorldOptions options;
        options.dataFolder = folder.path();
        world = std::make_unique<TestWorld>(options);
        world->WriteContent("scenes/Target.yaml", "- name: Arrived");
        world->WriteContent("scenes/First.yaml", "{use: scenes/boot, set: {Intro/IntroManager._sceneToLoad: Target}}");
        world->Load("First");
    }

    bool ReachesTarget()
    {
        return world->RunUntil([] { return Scenes::active().name() == "Target"; });
    }

    static SaveData& Save() { return SaveHandler::instance->saveData(); }

    // Declared before world, so that it is destroyed after it.
    TempFolder folder;
    std::unique_ptr<TestWorld> world;
};

TEST_F(Intro, WaitsForTheStoredSaveAndThenStartsOnceOnIt)
{
    Restart();
    ASSERT_TRUE(ReachesTarget());
    Save().systemSettings.bgmVolume = 30;
    const std::vector<ZupletDNA> creatures = Save().zuplets;
    ASSERT_FALSE(creatures.empty());
    PlatformManagerServer::instance->SaveManager()->AutoSave(false);

    Restart();
    auto& onLoaded = Engine::Get<phonelink::Client>().onPersistentDataLoaded;
    // With no listener the answer goes unheard, so the boot scene must still be waiting after ten
    // seconds.
    const auto listeners = std::exchange(onLoaded, {});
    world->RunFor(10s);
    EXPECT_EQ(Scenes::active().name(), "First");
    EXPECT_EQ(world->CountLogged("Initializing Analytics"), 0);

    onLoaded = listeners;
    Engine::Get<phonelink::Client>().RequestPersistentData();
    ASSERT_TRUE(ReachesTarget());
    EXPECT_EQ(world->CountLogged("Initializing Analytics"), 1);
    EXPECT_EQ(Save().systemSettings.bgmVolume, 30);
    EXPECT_EQ(Save().zuplets, creatures);
}

TEST_F(Intro, ARejectedSaveLeadsToANewGame)
{
    Restart();
    ASSERT_TRUE(ReachesTarget());
    world->RunFor(1s);
    // Valid Base64 whose content is no readable save, so the rejection comes from SaveHandler and
    // not from decoding.
    Engine::Get<phonelink::Client>().StorePersistentData("b64", Base64::Encode("damaged"));

    Restart();
    world->ExpectError("[SAVEHANDLER] ERROR: Exception during data load.");
    ASSERT_TRUE(ReachesTarget());
    EXPECT_FALSE(Save().zuplets.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "save.rejected-1.dat"));
}

}  // namespace
