/*
 * Drives the settings, sound, help, hot spot and credits screens from a phone and from the host's
 * own keys, and checks what is shown, saved and heard. The Settings fixture owns one party: Open
 * brings up the settings from the first phone, and State reads back the last description that
 * phone was sent. Phone messages go through Press, host input through Type and Click, and the
 * tests run frames to let time pass between them. The restart and widget tests build worlds of
 * their own.
 */
#include "HostInput.h"
#include "MenuParty.h"

#include "controllers/lan/NetworkServerStates.h"
#include "creatures/generation/ProceduralBase.h"
#include "engine/audio/SoundSystem.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/help/TutorialScreens.h"
#include "frontend/menu/MenuButtons.h"
#include "progression/GameSession.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

#include <numeric>

namespace {

constexpr int kCredits = 107;

class Settings : public testing::Test {
protected:
    // Leaves the settings open and game time stopped. What a test wants in the save beforehand,
    // such as a volume or creditsShown, has to be set before this call.
    void Open()
    {
        party.OpenMenu();
        party.RunFor(1s);
        party.Press(0, msg::kPause);
    }

    // Runs the party before taking the picture, so a call also moves the test along: the 16s given
    // for the short credits is what carries that test into them.
    void Shoot(const std::string& name, Duration after = 0.6s)
    {
        party.RunFor(after);
        Screenshot().Save(name);
    }

    // The message holds its state as a string that is itself JSON, hence the parse. Comparing
    // dump() pins the order of the keys as well as their values.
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
    // Volumes are saved in percent but shown in steps of ten: 55 appears as 5, and leaving the
    // sound screen writes back 50 although the music was never stepped.
    party.save().systemSettings.bgmVolume = 55;
    Open();
    EXPECT_EQ(State().dump(),
              R"({"pause":{"continue":true,"sound":true,"credits":true},"sound":null,"credits":false})");
    EXPECT_FALSE(party.Shows("HotSpotEntry"));
    Shoot("settings");

    party.Press(0, msg::kSoundScreen);
    EXPECT_EQ(State().dump(), R"({"pause":null,"sound":{"music":5,"sfx":10},"credits":false})");
    // Steps are held within the range: 10 plus INT_MAX, which would overflow a plain int, stays
    // 10, and -3 then gives 7. The step for type 2 changes neither volume.
    party.Press(0, msg::kVolume, {{"type", 1}, {"value", INT_MAX}});
    party.Press(0, msg::kVolume, {{"type", 1}, {"value", -3}});
    party.Press(0, msg::kVolume, {{"type", 2}, {"value", -1}});
    EXPECT_EQ(State()["sound"].dump(), R"({"music":5,"sfx":7})");
    EXPECT_NEAR(MainSystem::audioManager()->GetGlobalFXVolume(), 0.7f, 1e-3f);
    // The mixer follows a step at once, but the save keeps its old value until Back leaves the
    // screen.
    EXPECT_EQ(party.save().systemSettings.sfxVolume, 100);

    party.Press(0, msg::kBack);
    EXPECT_EQ(party.save().systemSettings.bgmVolume, 50);
    EXPECT_EQ(party.save().systemSettings.sfxVolume, 70);
    party.Press(0, msg::kPause);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(party.Shows("Settings/Footer"));
}

/// The root mean square of the next second of the rendered mix.
float Loudness(TestWorld& world)
{
    double sum = 0;
    std::size_t count = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrame();
        const std::vector<float> samples = Engine::Get<SoundSystem>().ReadLoopback(TestWorld::kFrame);
        // With the same range given twice, the inner product adds up squares, starting from the
        // sum so far.
        sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), sum);
        count += samples.size();
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

struct Mix {
    float music, effects;
};

/// Plays the same stretch of a song, and then the same effect, each by itself.
Mix ListenTo(TestWorld& world)
{
    AudioManager& audio = *MainSystem::audioManager();
    // Both results are thrown away: Loudness is called to run two seconds and read out their
    // sound, so that no tail of the last clip is measured with the next.
    const auto hush = [&] {
        audio.StopMusic(0);
        Loudness(world);
        Loudness(world);
    };
    Mix heard{};
    hush();
    audio.PlayMusic(Content::Load<AudioClip>("music/menu"), 0);
    heard.music = Loudness(world);
    hush();
    audio.PlaySfx(Content::Load<AudioClip>("sounds/ui/join"));
    heard.effects = Loudness(world);
    return heard;
}

TEST(SettingsOverRestarts, VolumesAreHeardInTheMixAndKept)
{
    // Each source must first reach 50 times this at full volume, 0.005, so that a silent reading
    // later comes from the volume setting and not from a faint clip.
    constexpr float kSilence = 1e-4f;
    const TempFolder data;
    Mix chosen{};
    {
        MenuParty party(Players{1}, {.dataFolder = data.path()});
        Engine::Get<SoundSystem>().OpenLoopback();
        party.OpenMenu();
        party.Press(0, msg::kPause);
        party.Press(0, msg::kSoundScreen);
        // Steps are relative, so the calls depend on their order. From 10 and 10, (-10, 0) gives 0
        // and 10, (10, -10) gives 10 and 0, and (-6, 7) gives 4 and 7, expected as 0.4 and 0.7 of
        // full loudness.
        const auto stepBy = [&](int music, int effects) {
            party.Press(0, msg::kVolume, {{"type", 0}, {"value", music}});
            party.Press(0, msg::kVolume, {{"type", 1}, {"value", effects}});
            return ListenTo(party);
        };
        const Mix full = ListenTo(party);
        ASSERT_GT(std::min(full.music, full.effects), 50 * kSilence);

        const Mix effectsOnly = stepBy(-10, 0);
        EXPECT_LT(effectsOnly.music, kSilence);
        EXPECT_NEAR(effectsOnly.effects / full.effects, 1, 0.05f);
        const Mix musicOnly = stepBy(10, -10);
        EXPECT_NEAR(musicOnly.music / full.music, 1, 0.05f);
        EXPECT_LT(musicOnly.effects, kSilence);

        chosen = stepBy(-6, 7);
        EXPECT_NEAR(chosen.music / full.music, 0.4f, 0.02f);
        EXPECT_NEAR(chosen.effects / full.effects, 0.7f, 0.02f);
        // Leaves straight from the sound screen without Back, so the volumes must be kept on this
        // way out too, before the block destroys the party.
        party.Press(0, msg::kPause);
        party.RunFor(2s);
    }
    TestParty party(Players{1}, {.dataFolder = data.path()});
    Engine::Get<SoundSystem>().OpenLoopback();
    // This run never opens the sound screen, so its volumes can only come from the shared folder.
    GameSession::instance->GoToMenu();
    party.RunThroughSceneChange();
    const Mix nextDay = ListenTo(party);
    EXPECT_NEAR(nextDay.music / chosen.music, 1, 0.05f);
    EXPECT_NEAR(nextDay.effects / chosen.effects, 1, 0.05f);
}

TEST_F(Settings, TheHostsKeysWorkEveryScreenAndEscapeLeavesOneAtATime)
{
    using enum KeyCode;
    const auto type = [this](std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys)
            Type(party, key);
    };
    party.OpenMenu();
    party.RunFor(1s);
    // Escape opens the settings and Return the help at page 1; Right, Return and Return reach page
    // 4, Left goes back to 3 and Escape to 2.
    type({Escape, Return, RightArrow, Return, Return, LeftArrow, Escape});
    EXPECT_TRUE(party.Shows("PhoneHelp/Dot2/Lit"));
    EXPECT_EQ(Time::scale(), 0);
    type({LeftArrow, LeftArrow});
    EXPECT_TRUE(party.Shows("PhoneHelp/Dot1/Lit"));
    type({Escape});
    EXPECT_TRUE(party.Shows("SettingsMenu"));
    // The first Return opens the help, three turn its pages and the fifth leaves from page 4.
    type({Return, Return, Return, Return, Return});
    EXPECT_TRUE(party.Shows("SettingsMenu"));

    // From 10 and 10, one Left makes the music 9; three Lefts and a Right make the effects 10 - 3
    // + 1 = 8.
    type({UpArrow, Return, LeftArrow, DownArrow, LeftArrow, LeftArrow, LeftArrow, RightArrow});
    EXPECT_EQ(State()["sound"].dump(), R"({"music":9,"sfx":8})");
    type({Escape, DownArrow, DownArrow, DownArrow, Return});
    EXPECT_EQ(State()["credits"], true);
    type({Escape});
    EXPECT_TRUE(party.Shows("SettingsMenu"));
    type({Escape});
    EXPECT_FALSE(party.Shows("SettingsMenu"));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(party.phone(0).screen(), msg::kMenu);
}

TEST_F(Settings, TheHostPagesThroughTheHelpWhileTimeStandsStill)
{
    Open();
    Click(party, kAccept);
    Click(party, kBack);
    ASSERT_TRUE(party.Shows("PhoneHelp"));
    EXPECT_FALSE(party.Shows("Footer/LeftHint"));
    // Neither the phone's pause nor the P key may close the help: the loop below still finds it at
    // its first page.
    party.Press(0, msg::kPause);
    Type(party, KeyCode::P);

    for (int page = 0; page < 4; ++page) {
        Click(party, kHotSpot);
        Shoot(fmt::format("help-{}", page + 1));
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_TRUE(party.Shows(fmt::format("PhoneHelp/Dot{}/Lit", page + 1)));
        EXPECT_FALSE(party.Shows("PhoneHelp/HotSpotHint"));
        // The pages lie side by side, 1920 apart, so page index 2 puts the strip at -3840.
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
    // One click opens the help and two turn to its third page, where the hint appears.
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
    // The hot spot closes onto the help page it was opened from, which is looked for two frames
    // after the event.
    states.onApStoppedEvent();
    party.RunFrames(2);
    EXPECT_TRUE(party.Shows("PhoneHelp/Dot3/Lit"));
    EXPECT_FALSE(party.Shows("HotSpot"));
    EXPECT_EQ(Time::scale(), 0);

    // The details also give way to the host's back button while the access point stays on.
    Click(party, kHotSpot);
    states.onApStartedEvent();
    party.RunFrames(2);
    ASSERT_TRUE(party.Shows("HotSpot/Details"));
    Click(party, kBack);
    EXPECT_FALSE(party.Shows("HotSpot"));
    EXPECT_TRUE(party.Shows("PhoneHelp/Dot3/Lit"));
    party.input().states = webStates;
}

TEST_F(Settings, TheShortCreditsEndByThemselves)
{
    Open();
    party.Press(0, kCredits);
    EXPECT_EQ(State().dump(), R"({"pause":null,"sound":null,"credits":true})");
    EXPECT_TRUE(party.Shows("black_mask"));
    // Together with the wait below, this bounds the short credits to between 16 and 31 seconds,
    // though game time is stopped.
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
    // This flag selects the long credits; the test of the short ones leaves it alone.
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
    // The second showing must last between 35 and 38 seconds. A timer left over from the first,
    // started some two seconds earlier, would end it that much too soon.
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
    // Copies from the front until there are 14, going on into the copies if need be: with four
    // saved, i runs from 0 to 9. At least one creature must be there to begin with.
    for (std::size_t i = 0; saved.size() < 14; ++i)
        saved.push_back(ZupletDNA(saved[i]));
    saved[1].bodyMaterial = 12345;
    party.ExpectError("12345");
    GameSession::instance->GoToCredits();
    party.RunThroughSceneChange();
    // The stage is already cast, so restoring the save here does not alter the count below: 14
    // less the damaged one.
    saved[1] = first;

    EXPECT_EQ(CountOnStage(), 13);
    EXPECT_GT(MainSystem::audioManager()->GetMusicCurrentTime(), 14);
    Shoot("credits-scene", 24s);
    party.RunThroughSceneChange();
    EXPECT_TRUE(party.isInMenu());
}

TEST_F(Settings, OnTheLocalNetworkTheirOwnHotSpotEntryReturnsToThem)
{
    party.OpenMenu();
    NetworkServerStates& states = *SceneObject::Create("Local network")->AddComponent<NetworkServerStates>();
    const auto webStates = std::exchange(party.input().states, states);
    // Switched on directly, and only after the exchange, so that the menu comes up already on the
    // local network.
    party.Part("SettingsMenu").SetActive(true);
    party.RunFrame();
    for (const KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return})
        Type(party, key);
    EXPECT_TRUE(party.Shows("HotSpot/TurnOn"));
    Click(party, kBack);
    EXPECT_TRUE(party.Shows("SettingsMenu"));
    EXPECT_EQ(Time::scale(), 0);
    party.input().states = webStates;
}

TEST(Widgets, ASliderStopsAtItsEndsAndReportsEachNudge)
{
    TestParty party(Players{0});
    party.Add(R"(
- name: Entry
  UiSlider: {value: 0.5}
  SelectableSlider:
    selectionImage: Mark
    slider: .
    increment: 0.4
    sliderChangedEvent: [{target: Listener, call: SetButtonActive, with: 7}]
  SelectableUIElementContainer: {selectableUIElements: [.]}
  children: [{name: Mark}, {name: Listener, MenuButtons: {}}])");
    party.RunFrame();
    // From 0.5 the first Right gives 0.9, the second stops at 1 and Left gives 0.6. Without the
    // stop at 1 the result would be 0.9.
    for (const KeyCode key : {KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::LeftArrow})
        Type(party, key);
    EXPECT_FLOAT_EQ(party.Get<UiSlider>("Entry").value(), 0.6f);
    EXPECT_EQ(party.Get<MenuButtons>("Listener").index, 7);
}

TEST(Widgets, TheAccessPointsLinesAreHiddenWhileThereIsNone)
{
    TestParty party(Players{0});
    const Ref<SceneObject> lines = party.Add(R"(
- use: overlays/access_point
  HotSpotInfoSSIDPass: {ssid: Name, password: Phrase, ssidTitle: NameTitle, passwordTitle: PhraseTitle})");
    // No access point is started here, so the search must find no text under the overlay, titles
    // included.
    party.RunFrames(2);
    EXPECT_TRUE(lines->GetComponentsInChildren<UiText>().empty());
}

}  // namespace
