#include "HostInput.h"
#include "MenuParty.h"

#include "controllers/lan/NetworkServerStates.h"
#include "creatures/generation/ProceduralBase.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/help/TutorialScreens.h"
#include "progression/GameSession.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

namespace {

constexpr int kCredits = 107;

class Settings : public testing::Test {
protected:
    void Open()
    {
        party.OpenMenu();
        party.RunFor(1s);
        party.Press(0, msg::kPause);
    }

    void Shoot(const std::string& name, Duration after = 0.6s)
    {
        party.RunFor(after);
        Screenshot().Save(name);
    }

    Json State() { return Json::parse(party.phone(0).Last(msg::kPaused).at("state").get<std::string>()); }
    std::size_t CountOnStage() const
    {
        return party.Part("CreditsStage").GetComponentsInChildren<ProceduralBase>().size();
    }
    static bool IsPlaying(const char* song)
    {
        return MainSystem::audioManager()->IsPlayingMusicClip(Content::Load<AudioClip>(song));
    }

    MenuParty party;
};

TEST_F(Settings, TheMasterSeesEachScreenAndStepsTheVolumes)
{
    party.save().systemSettings.bgmVolume = 55;
    Open();
    EXPECT_EQ(State().dump(),
              R"({"pause":{"continue":true,"sound":true,"credits":true},"sound":null,"credits":false})");
    EXPECT_FALSE(party.Shows("HotSpotEntry"));
    Shoot("settings");

    party.Press(0, msg::kSoundScreen);
    EXPECT_EQ(State().dump(), R"({"pause":null,"sound":{"music":5,"sfx":10},"credits":false})");
    party.Press(0, msg::kVolume, {{"type", 1}, {"value", INT_MAX}});
    party.Press(0, msg::kVolume, {{"type", 1}, {"value", -3}});
    party.Press(0, msg::kVolume, {{"type", 2}, {"value", -1}});
    EXPECT_EQ(State()["sound"].dump(), R"({"music":5,"sfx":7})");
    EXPECT_NEAR(MainSystem::audioManager()->GetGlobalFXVolume(), 0.7f, 1e-3f);
    EXPECT_EQ(party.save().systemSettings.sfxVolume, 100);

    party.Press(0, msg::kBack);
    EXPECT_EQ(party.save().systemSettings.bgmVolume, 50);
    EXPECT_EQ(party.save().systemSettings.sfxVolume, 70);
    party.Press(0, msg::kPause);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(party.Shows("Settings/Footer"));
}

TEST(SettingsOverRestarts, VolumesAreKept)
{
    const TempFolder data;
    {
        MenuParty party(Players{1}, {.dataFolder = data.path()});
        party.OpenMenu();
        party.Press(0, msg::kPause);
        party.Press(0, msg::kSoundScreen);
        party.Press(0, msg::kVolume, {{"type", 0}, {"value", -6}});
        party.Press(0, msg::kPause);
        party.RunFor(2s);
    }
    TestParty party(Players{1}, {.dataFolder = data.path()});
    GameSession::instance->GoToMenu();
    party.RunThroughSceneChange();
    EXPECT_NEAR(MainSystem::audioManager()->GetGlobalMusicVolume(), 0.4f, 1e-3f);
}

TEST_F(Settings, TheHostPagesThroughTheHelpWhileTimeStandsStill)
{
    Open();
    Click(party, kAccept);
    Click(party, kBack);
    ASSERT_TRUE(party.Shows("PhoneHelp"));
    EXPECT_FALSE(party.Shows("Footer/LeftHint"));
    party.Press(0, msg::kPause);
    Type(party, KeyCode::P);

    for (int page = 0; page < 4; ++page) {
        Click(party, kHotSpot);
        Shoot(fmt::format("help-{}", page + 1));
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_TRUE(party.Shows(fmt::format("PhoneHelp/Dot{}/Lit", page + 1)));
        EXPECT_FALSE(party.Shows("PhoneHelp/HotSpotHint"));
        EXPECT_NEAR(party.Part("PhoneHelp/Strip").GetComponent<UiRect>()->anchoredPosition().x, -1920 * page, 1);
        Click(party, kAccept);
    }
    EXPECT_FALSE(party.Shows("PhoneHelp"));
    EXPECT_TRUE(party.Shows("SettingsMenu"));
    EXPECT_EQ(Time::scale(), 0);

    // The phone still shows the menu, and may ask for another screen.
    Click(party, kAccept);
    EXPECT_EQ(party.Get<TutorialScreens>("PhoneHelp").index, 0);
    party.Press(0, msg::kSoundScreen);
    EXPECT_FALSE(party.Shows("PhoneHelp"));
    party.Press(0, msg::kBack);
    party.Get<TutorialScreens>("PadHelp").Show();
    party.Get<TutorialScreens>("PadHelp").SetActiveScreen(1);
    Shoot("help-pads");
    EXPECT_EQ(TextProblems(party.Part("Settings")), std::vector<std::string>{});
}

TEST_F(Settings, TheHotSpotScreensFollowTheAccessPointAndReturnToTheHelp)
{
    Open();
    // No controller can join the local-network path, so its machine takes over from the web's.
    NetworkServerStates& states = *SceneObject::Create("Local network")->AddComponent<NetworkServerStates>();
    const auto webStates = std::exchange(party.input().states, states);
    for (int i = 0; i < 3; ++i)
        Click(party, kAccept);
    EXPECT_TRUE(party.Shows("PhoneHelp/HotSpotHint"));
    Click(party, kHotSpot);
    EXPECT_TRUE(party.Shows("HotSpot/TurnOn"));
    Shoot("hot-spot");

    Click(party, kAccept);
    EXPECT_TRUE(party.Shows("HotSpot/Failure"));
    EXPECT_FALSE(party.Shows("HotSpot/TurnOn"));
    states.onApStartedEvent();
    EXPECT_TRUE(party.Shows("HotSpot/Details"));
    states.onApStoppedEvent();
    party.RunFrames(2);
    EXPECT_TRUE(party.Shows("PhoneHelp/Dot3/Lit"));
    EXPECT_FALSE(party.Shows("HotSpot"));
    EXPECT_EQ(Time::scale(), 0);
    party.input().states = webStates;
}

TEST_F(Settings, TheShortCreditsEndByThemselves)
{
    Open();
    party.Press(0, kCredits);
    EXPECT_EQ(State().dump(), R"({"pause":null,"sound":null,"credits":true})");
    EXPECT_TRUE(party.Shows("black_mask"));
    Shoot("credits-short", 16s);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(party.Part("Villains/Who").GetComponent<UiText>()->term(), "IDS_CREDITS_VILLAINS_WHO");
    EXPECT_EQ(TextProblems(party.Part("Credits")), std::vector<std::string>{});

    ASSERT_TRUE(party.RunUntil([&] { return party.Shows("SettingsMenu"); }, 15s));
    party.RunFrames(2);
    EXPECT_EQ(State()["credits"], false);
    EXPECT_EQ(party.Part("Credits").childCount(), 0);
}

TEST_F(Settings, TheLongCreditsStageTheSavedCreaturesAndGiveTheMenuBack)
{
    party.save().userStats.creditsShown = true;
    Open();
    party.Press(0, kCredits);
    Shoot("credits-long", 2s);
    EXPECT_EQ(CountOnStage(), party.save().zuplets.size());
    EXPECT_TRUE(IsPlaying("music/credits"));
    EXPECT_EQ(Time::scale(), 0);

    // Leaving early must not leave a timer behind that ends the next showing.
    Click(party, kBack);
    party.Press(0, kCredits);
    party.RunFor(35s);
    EXPECT_TRUE(party.Shows("Credits"));
    ASSERT_TRUE(party.RunUntil([&] { return party.Shows("SettingsMenu"); }, 3s));
    party.Press(0, msg::kPause);
    EXPECT_TRUE(party.Shows("MainMenu"));
    EXPECT_TRUE(IsPlaying("music/menu"));
}

TEST_F(Settings, TheCreditsSceneLeavesOutADamagedCreatureAndReturnsToTheMenu)
{
    party.OpenMenu();
    std::vector<ZupletDNA>& saved = party.save().zuplets;
    const ZupletDNA first = saved.front();
    for (std::size_t i = 0; saved.size() < 14; ++i)
        saved.push_back(ZupletDNA(saved[i]));
    saved[1].bodyMaterial = 12345;
    party.ExpectError("12345");
    GameSession::instance->GoToCredits();
    party.RunThroughSceneChange();
    saved[1] = first;

    EXPECT_EQ(CountOnStage(), 13);
    EXPECT_GT(MainSystem::audioManager()->GetMusicCurrentTime(), 14);
    Shoot("credits-scene", 24s);
    party.RunThroughSceneChange();
    EXPECT_TRUE(party.isInMenu());
}

}  // namespace
