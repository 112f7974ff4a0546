/*
 * Plays the menu from the phones and compares three views of it: the parts the television shows,
 * the messages the phones got and the state kept in the session and save. MenuParty supplies the
 * worlds (two open, the third locked) and runs frames after each press, so a check can follow
 * directly; longer waits are for fades and timeouts. Tests that need another starting point change
 * the save, session or content before OpenMenu. Much of the file is about a change of master,
 * where the new one must find the screen the old one left.
 */
#include "MenuParty.h"

#include "controllers/phases/ServerStates.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/FadeUI.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "frontend/worlds/WorldSelectionScreens.h"
#include "frontend/worlds/WorldSelectionServer.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

#include <gmock/gmock.h>

namespace {

TEST(MainMenu, ShowsThePanelThatFitsWhoIsThere)
{
    MenuParty party(Players{0});
    party.OpenMenu();
    EXPECT_TRUE(party.Shows("NoPlayers/JoinCard"));
    EXPECT_FALSE(party.Shows("Buttons"));

    party.Join("Ann");
    EXPECT_FALSE(party.Shows("NoPlayers"));
    EXPECT_TRUE(party.Shows("Buttons/NeedTwo"));
    // The whole text is compared, so a screen that is not open must be sent as null, not left out.
    EXPECT_EQ(party.MenuState().dump(),
              R"({"mainMenu":{"menuButtons":{"index":0}},"worldSelection":null,"album":null})");

    party.Join("Ben");
    party.Join("Cat");
    EXPECT_FALSE(party.Shows("Buttons/NeedTwo"));
    EXPECT_TRUE(party.Shows("Buttons/JoinCard"));
    // The fourth player fills the party, so the invitation to join goes away.
    party.Join("Dan");
    EXPECT_FALSE(party.Shows("Buttons/JoinCard"));
}

TEST(MainMenu, IsLeftOnlyByAClickOnOneOfItsTwoButtons)
{
    MenuParty party;
    party.OpenMenu();
    // None of the four may leave the screen: the first only browses, 2 and -1 are no buttons
    // (there are 0 and 1), and Back has nowhere to go.
    party.Choose(1, false);
    party.Choose(2, true);
    party.Choose(-1, true);
    party.Press(0, msg::kBack);
    EXPECT_TRUE(party.Shows("Buttons"));

    party.Choose(1, true);
    EXPECT_TRUE(party.Shows("Album"));
    EXPECT_TRUE(party.MenuState()["mainMenu"].is_null());
    EXPECT_TRUE(party.MenuState()["album"].is_object());

    party.Choose(0, true);
    EXPECT_TRUE(party.Shows("Buttons"));
    EXPECT_TRUE(party.MenuState()["album"].is_null());
}

TEST(MainMenu, TheFirstRunIntroOutlastsClicksAndAnEmptyRoom)
{
    MenuParty party(Players{1});
    party.save().userStats.firstTimePlaying = true;
    party.OpenMenu();
    party.Choose(0, true);
    party.Press(0, msg::kPause);
    party.Leave(0);
    // Closed directly, because the only phone that could resume has just left.
    party.Get<SimplePauseScreen>().Hide();
    // Longer than the five seconds after which an empty menu goes back to its first screen; the
    // intro has to outlast that too.
    party.RunFor(7s);
    party.Rejoin(0);
    ASSERT_TRUE(party.Shows("FirstZupletsIntro"));
    EXPECT_TRUE(party.MenuState()["mainMenu"]["menuButtons"].is_null());

    // The condition itself shakes and runs frames on each try, since the intro needs several
    // shakes and ignores those that come during its timed parts.
    ASSERT_TRUE(party.RunUntil([&] {
        party.Press(0, msg::kShake, {{"value", 0.2}});
        return party.Shows("Buttons");
    }));
    EXPECT_FALSE(party.save().userStats.firstTimePlaying);
    EXPECT_EQ(party.phone(0).Last(97)["state"], 4);
    EXPECT_TRUE(party.MenuState()["mainMenu"]["menuButtons"].is_object());
}

TEST(MainMenu, TheFirstRunIntroGoesOnUnderANewMaster)
{
    MenuParty party;
    party.save().userStats.firstTimePlaying = true;
    party.OpenMenu();
    // Takes the intro from state 0 to 1, so the new master's state below shows that progress was
    // kept and not started over.
    party.Press(0, msg::kShake, {{"value", 0.2}});
    party.RunFor(2s);
    party.Leave(0);
    party.Press(1, msg::kAcceptMaster);
    EXPECT_EQ(party.phone(1).Last(97)["state"], 1);

    ASSERT_TRUE(party.RunUntil([&] {
        party.Press(1, msg::kShake, {{"value", 0.2}});
        return party.Shows("Buttons");
    }));
    EXPECT_TRUE(party.MenuState(1)["mainMenu"]["menuButtons"].is_object());
}

TEST(MainMenu, TheFirstRunIntroNamesWhoHoldsTheEggAndTellsTheOthersToWatch)
{
    MenuParty party;
    party.save().userStats.firstTimePlaying = true;
    party.OpenMenu();
    party.RunFor(1s);
    const auto hint = [&](const char* slide) {
        return party.Part(slide).FindDescendant("Hint")->GetComponentInChildren<UiText>(Search::All)->text();
    };
    const std::string first = party.Seat(0).playerProfile.playerName, second = party.Seat(1).playerProfile.playerName;
    // With an empty name, the prefix checks below would look for a comma or colon alone.
    ASSERT_FALSE(first.empty());
    EXPECT_THAT(hint("HiSlide"), testing::StartsWith(first + ","));
    EXPECT_EQ(party.phone(1).Last(msg::kWait)["messageID"], "IDS_APP_WAITING_TEXT_INTRO");
    EXPECT_EQ(party.phone(1).Last(msg::kWait)["messageInfo"], first);
    EXPECT_EQ(party.phone(1).Last(msg::kWait)["lookAtTV"], true);

    // The egg goes with the lead.
    party.Leave(0);
    party.Press(1, msg::kAcceptMaster);
    party.RunFrames(2);
    EXPECT_THAT(hint("HiSlide"), testing::StartsWith(second + ","));
    EXPECT_THAT(hint("ShakeSlide"), testing::StartsWith(second + ":"));
    // The old lead comes back as one of the others and must get the waiting text, not the egg.
    party.Rejoin(0);
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["messageID"], "IDS_APP_WAITING_TEXT_INTRO");

    // Once it has hatched, the others are told so while the lead has yet to tap on.
    ASSERT_TRUE(party.RunUntil([&] {
        party.Press(1, msg::kShake, {{"value", 0.2}});
        return party.phone(0).Last(msg::kWait)["messageID"] == "IDS_APP_WAITING_TEXT_INTRO_HATCHED";
    }));
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["messageInfo"], second);
    EXPECT_FALSE(party.Shows("Buttons"));
    // A phone that comes after the egg has burst is not told that it is still being held.
    party.Leave(0);
    party.RunFrames(2);
    party.Rejoin(0);
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["messageID"], "IDS_APP_WAITING_TEXT_INTRO_HATCHED");
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["lookAtTV"], true);

    ASSERT_TRUE(party.RunUntil([&] {
        party.Press(1, msg::kShake, {{"value", 0.2}});
        return party.Shows("Buttons");
    }));
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["messageID"], "IDS_APP_WAITING_TEXT_MASTER");
    EXPECT_EQ(party.phone(0).Last(msg::kWait)["lookAtTV"], false);
}

TEST(Menu, GoesOnUnderANewMasterOnEveryScreen)
{
    // Each entry tells how to get from the main menu to its screen. Member functions fit in beside
    // the lambdas because std::function passes the party as their object.
    const std::pair<const char*, std::function<void(MenuParty&)>> screens[] = {
        {"MainMenu", [](MenuParty&) {}},
        {"Album", [](MenuParty& party) { party.Choose(1, true); }},
        {"WorldSelection", &MenuParty::OpenWorlds},
        {"CreatureSelection", &MenuParty::OpenSelection},
        {"SettingsMenu", [](MenuParty& party) { party.Press(0, msg::kPause); }},
    };
    for (const auto& [screen, open] : screens) {
        SCOPED_TRACE(screen);
        MenuParty party;
        party.OpenMenu();
        open(party);
        // Kept before the master leaves, as the screen that the new master's phone must end up on.
        const int mastersScreen = party.phone(0).screen();
        party.Leave(0);
        // From the pause screen the lead passes on without an offer, so there is nothing to
        // accept.
        if (mastersScreen != msg::kPaused) {
            EXPECT_EQ(party.phone(1).screen(), msg::kMasterOffer);
            party.Press(1, msg::kAcceptMaster);
        }
        EXPECT_TRUE(party.Shows(screen));
        EXPECT_TRUE(party.input().IsMaster(party.Seat(1)));
        EXPECT_EQ(party.phone(1).screen(), mastersScreen);
    }
}

TEST(Menu, ReturnsToItsFirstScreenFiveSecondsAfterTheLastPhoneLeft)
{
    MenuParty party(Players{1});
    party.OpenSelection();
    party.Leave(0);
    party.RunFor(3s);
    party.Rejoin(0);
    // Three seconds away and five back make eight, more than the limit, so the countdown must have
    // been stopped by the return and not just run on.
    party.RunFor(5s);
    EXPECT_TRUE(party.Shows("CreatureSelection"));
    EXPECT_EQ(party.phone(0).screen(), msg::kSelector);

    party.Leave(0);
    party.RunFor(5.2s);
    EXPECT_TRUE(party.Shows("NoPlayers"));
    EXPECT_EQ(party.input().states->currentState, party.input().states->zupletsMenuing);
}

TEST(Menu, OffersTheNextWorldAfterAWorldsLastLevel)
{
    // After world 0 comes world 1, which is open; after world 2 there is none, so the main menu
    // stays.
    for (const int finished : {0, 2}) {
        MenuParty party;
        GameSession::instance->world = GameProgression::instance->_allWorlds[finished];
        GameSession::instance->fromLastLevel = true;
        party.OpenMenu();
        party.RunFor(1s);
        // The flag is used up by the visit, or the next one would jump to the worlds again.
        EXPECT_FALSE(GameSession::instance->fromLastLevel);
        EXPECT_EQ(party.Shows("MainMenu"), finished == 2);
        if (finished == 0) {
            EXPECT_EQ(party.WorldState()["index"], 1);
            EXPECT_TRUE(party.Shows("HeatName"));
            EXPECT_TRUE(party.Shows("HeatPage"));
            EXPECT_FALSE(party.Shows("MovePage"));
        }
    }
}

TEST(Menu, ReportsAnAssetThatIsLeftEmptyAndDoesNotCrash)
{
    struct Gap {
        std::string file, field, asset;
    };
    for (const auto& [file, field, asset] : {Gap{"menu/hub/scenario.yaml", "dayNightTranches", "settings/day_night"},
                                             Gap{"menu/album.yaml", "assetDataDictionary", "stickers/all"}}) {
        MenuParty party;
        std::string text = Content::ReadFile(file);
        // The tilde is null in YAML. If the asset's name is no longer in the file, replace throws
        // on the failed find, so the test cannot pass without making the gap.
        party.WriteContent(file, text.replace(text.find(asset), asset.size(), "~"));
        // Announced before the menu opens, as the error is raised while it loads.
        party.ExpectError("expected an asset in " + field);
        party.OpenMenu();
    }
}

TEST(WorldSelection, ShowsThePlayersProgressOnTheTelevisionAndThePhone)
{
    MenuParty party;
    GameProgression& progression = *GameProgression::instance;
    const World& world = *progression._allWorlds[0]->worldBase;
    // The last argument is the seeds earned, which come back as 2 in the phone's state, the lit
    // seeds and the total.
    progression.UpdateLevelStatus(world, 0, 500, 4, 2);
    progression.UpdateWorldStatus(world, {ZupletShape::Square});
    party.OpenWorlds();

    EXPECT_EQ(party.WorldState().dump(),
              R"({"index":0,"unlocked":true,"seedsToUnlock":0,"world":{"levels":[{"played":true,"seeds":2},)"
              R"({"played":false,"seeds":0},{"played":false,"seeds":0}],"selectedLevel":0}})");
    const auto colorOf = [&](const char* path) { return party.Part(path).GetComponent<UiImage>()->color(); };
    // One level of each kind: played, open next, and not yet reached.
    EXPECT_EQ(colorOf("Level1/Disc"), Color::Hex(0x3DBE7A));
    EXPECT_EQ(colorOf("Level2/Disc"), Color::Hex(0x7A6FF0));
    EXPECT_EQ(colorOf("Level3/Disc"), Color::Hex(0xB9B5CC));
    // As on the phone, the level that nobody has reached yet is locked.
    EXPECT_FALSE(party.Shows("Level1/Padlock"));
    EXPECT_FALSE(party.Shows("Level2/Padlock"));
    EXPECT_TRUE(party.Shows("Level3/Padlock"));
    EXPECT_TRUE(party.Shows("Level1/Seed2"));
    EXPECT_FALSE(party.Shows("Level1/Seed3"));
    EXPECT_EQ(party.Part("SeedTotal/Text").GetComponent<UiText>()->text(), "2");
    EXPECT_TRUE(party.Shows("BestTeam/Member2"));
    EXPECT_FALSE(party.Shows("BestTeam/Member3"));

    // Nobody has played the second world, so the first one's team and seeds must not linger on its
    // page.
    party.Choose(1, false);
    party.RunFor(1s);
    EXPECT_FALSE(party.Shows("BestTeam"));
    EXPECT_FALSE(party.Shows("Level1/Seed1"));
}

TEST(WorldSelection, ALockedWorldIsBrowsedButNeitherShownNorPlayed)
{
    MenuParty party;
    party.OpenWorlds();
    // Picks a level other than 0, so that the selectedLevel check below shows that turning the
    // page resets it.
    party.ChooseLevel(1);
    // The second step comes while the caption of the first is still fading.
    party.Choose(4, false);
    party.Choose(-1, false);
    party.RunFor(1s);
    EXPECT_EQ(party.WorldState()["index"], 2);
    EXPECT_EQ(party.WorldState()["unlocked"], false);
    EXPECT_EQ(party.WorldState()["seedsToUnlock"], 50);
    EXPECT_EQ(party.WorldState()["world"]["selectedLevel"], 0);
    EXPECT_TRUE(party.Shows("HeatPage"));
    EXPECT_TRUE(party.Shows("HeatName"));

    // Empties the list of received messages, so the next call returns only the answer to the
    // click: the menu again and no creature selector.
    party.phone(0).TakeIds();
    party.Choose(2, true);
    EXPECT_TRUE(party.Shows("WorldSelection"));
    EXPECT_EQ(party.phone(0).TakeIds(), std::vector{msg::kMenu});
}

TEST(WorldSelection, ItsSceneCanStepThePagesRoundAndPastALockedWorld)
{
    MenuParty party;
    party.OpenWorlds();
    const WorldSelectionScreens& screens = party.Get<WorldSelectionScreens>();
    SceneObject& pages = screens.object();
    // Operation, browsed index, shown index. Previous wraps from 0 to 2, which is locked, so page
    // 0 stays up; Next wraps back to 0 and then reaches 1, which is open and shown.
    const std::tuple<const char*, int, int> steps[] = {{"Previous", 2, 0}, {"Next", 0, 0}, {"Next", 1, 1}};
    for (const auto& [step, browsed, shown] : steps) {
        pages.CallOperation(step);
        party.RunFor(0.5s);
        EXPECT_EQ(screens.browsedIndex(), browsed) << step;
        EXPECT_EQ(screens.shownIndex(), shown) << step;
    }
    EXPECT_TRUE(party.Shows("HeatPage"));
}

TEST(WorldSelection, TheCaptionCatchesUpHoweverFastThePagesTurn)
{
    MenuParty party;
    party.OpenWorlds();
    party.RunFor(1s);
    // Sweeps the second step across the fade of the first, one frame later each time. The first
    // step uses Send, since Choose would add three frames of its own and rule out the shortest
    // gaps.
    for (int gap = 1; gap < 24; ++gap) {
        party.phone(0).Send(msg::kOption, {{"option", 1}, {"clicked", false}});
        party.RunFrames(gap);
        party.Choose(0, false);
        party.RunFor(0.5s);
        ASSERT_TRUE(party.Shows("MoveName")) << gap;
        // The right name is not enough: a fade that was cut short could leave it half transparent.
        ASSERT_EQ(party.Get<FadeUI>("Foreground").GetAlpha(), 1) << gap;
    }
}

TEST(WorldSelection, KeepsItsLevelThroughBadRequestsUntilTheMasterLeaves)
{
    MenuParty party;
    party.OpenWorlds();
    // Not 0, so that a bad request which falls back to the default level is noticed.
    party.ChooseLevel(2);
    // Covers broken JSON, values that are not an object, a level of the wrong type and levels
    // outside 0 to 2. The last is 2^32, which cut down to 32 bits would pass as level 0.
    for (const char* data : {"", "{", "[1]", "1", R"({"level":"1"})", R"({"level":0.5})", R"({"level":3})",
                             R"({"level":-1})", R"({"level":4294967296})"}) {
        party.Press(0, msg::kLevel, {{"data", data}});
        EXPECT_EQ(party.Get<WorldSelectionServer>().CurrentLevel(), 2) << data;
    }
    // Back from a phone that is not the master is ignored, and choosing the world already open
    // keeps its level.
    party.Press(1, msg::kBack);
    party.Choose(0, false);
    EXPECT_EQ(party.WorldState()["world"]["selectedLevel"], 2);

    party.Leave(0);
    EXPECT_EQ(party.Get<WorldSelectionServer>().CurrentLevel(), 0);
}

}  // namespace
