/*
 * Checks the tutorial cards shown before a level, the overview of each player's controls that
 * follows them, and the marks that tie a phone's widgets to traps. StartLesson writes a small
 * level with chosen cards and up to four gates, and the tests run it through the cards and the
 * overview into play. ShowsOverview tells which stage has been reached, and PanelOf finds one
 * player's part of the overview. Seats, phones and gates are matched through the server's
 * connections and the roles each phone was sent, not by assuming who holds what.
 */
#include "controllers/ServerInputManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/help/Tutorials.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/controls_usage/DeviceExample.h"
#include "level/controls_usage/Player.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerPhoto.h"
#include "progression/GameSession.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"
#include "support/game/TestParty.h"
#include "traps/Trap.h"
#include "traps/doors/TrapDoor.h"

#include "engine/data/ContentRoots.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace {

/// Starts a level with those cards, or none, whose four controls have these widgets.
void StartLesson(TestParty& party, const std::vector<std::string>& cards,
                 std::array<const char*, 4> widgets = {"Tap", "Tap", "Tap", "Tap"})
{
    std::string level = "use: level/level\n";
    // Without cards the children key is left out altogether, so the level goes straight to the
    // overview.
    if (!cards.empty()) {
        std::vector<std::string> uses;
        for (const std::string& card : cards)
            uses.push_back(fmt::format("{{use: tutorials/{}}}", card));
        level += fmt::format("children: [{}]\n", fmt::join(uses, ", "));
    }
    level += R"(set:
  World:
    children:
      - {use: traps/tube_start, name: Start}
      - {use: traps/tube_exit, name: Exit, at: [16, 0, 0]}
)";
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i])
            level += fmt::format("      - {{use: traps/door, name: Gate{0}, at: [{1}, 0, 0], TrapDoor: {{_controlId: "
                                 "{0}, _controlType: {2}}}}}\n",
                                 i, 3 * i + 3, widgets[i]);
    level += "      - Walkway: {style: walkways/move, points: [Start, Exit]}\n";
    // Each call writes the same file, which a test can start again by name without calling this
    // function a second time.
    party.WriteContent("lesson.yaml", level);
    party.StartLevel("lesson");
}

bool ShowsOverview(const TestParty& party)
{
    // Asks for the whole hierarchy, so an overview under a hidden parent counts as hidden.
    return party.Get<ControlsUsage::NPlayers>().object().activeInHierarchy();
}

SceneObject& PanelOf(const TestParty& party, int seat)
{
    // Goes from seat to connection to uid, the key under which the overview keeps each player's
    // device.
    return party.Get<ControlsUsage::NPlayers>()
        .playerDevice.at(ServerInputManager::instance->sortedConnections[seat]->uid)
        ->object();
}

std::vector<std::string> Descriptions(const SceneObject& panel)
{
    std::vector<std::string> terms;
    for (const auto& text : panel.GetComponentsInChildren<UiText>())
        terms.push_back(text->term());
    return terms;
}

// One case of the card test: the card's name under tutorials/ and the object in its demonstration
// that has to move.
struct Lesson {
    const char* card;
    const char* movingPart;
};

class TutorialCard : public testing::TestWithParam<Lesson> {};

TEST_P(TutorialCard, WorksARealTrapAndThenLetsTheLevelOpen)
{
    TestParty party(Players{2});
    StartLesson(party, {GetParam().card});
    party.RunFrames(3);
    const SceneObject& stage = party.Object("Demonstration");
    const SceneObject& part = *stage.FindDescendant(GetParam().movingPart);
    // Follows a point one unit ahead of the part rather than its origin, so that turning on the
    // spot counts as movement as well.
    const auto tip = [&] { return part.TransformPoint(Vec3::Forward()); };
    const Vec3 rest = tip();
    float travel = 0;
    for (int frame = 1; frame <= 240; ++frame) {
        party.RunFrame();
        // Keeps the greatest distance seen, because a part that swings out and back may be at rest
        // again on the last frame.
        travel = std::max(travel, Distance(rest, tip()));
        if (frame == 75 || frame == 140)
            Screenshot().Save(fmt::format("tutorial-{}-{}", GetParam().card, frame));
    }
    EXPECT_GT(travel, 0.1f);
    // Nobody holds a trap on a stage; a card of items has none.
    if (const Ref<Trap> trap = stage.GetComponentInChildren<Trap>())
        EXPECT_EQ(trap->holder(), nullptr);
    EXPECT_FALSE(ShowsOverview(party));
    EXPECT_EQ(TextProblems(party.Object("Tutorial")), std::vector<std::string>{});

    // The card has to leave by itself here, as no phone is touched.
    ASSERT_TRUE(party.RunUntil([&] { return !stage.activeInHierarchy(); }, 8s));
    EXPECT_TRUE(ShowsOverview(party));
    party.RunUntilPlaying();
    party.FirstWalker();
}

// The card's name becomes the test's name, so it must be unique in the list and made up of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachWidget, TutorialCard,
    testing::Values(Lesson{"tap", "Leaf"}, Lesson{"spin", "Platform"}, Lesson{"slide", "Pad"}, Lesson{"turn", "Beam"},
                    Lesson{"horizon", "Shaft"}, Lesson{"bounce", "Sheet"}, Lesson{"arrow", "Pointer"},
                    Lesson{"drawbridge", "InPlank"}, Lesson{"ferry", "Deck"}, Lesson{"items", "Puppet"},
                    Lesson{"bridge", "NearHalf"}, Lesson{"block", "Brick"}, Lesson{"antivirus", "Puppet"},
                    Lesson{"extra_speed", "Puppet"}, Lesson{"special_seed", "Puppet"}, Lesson{"teleport", "Puppet"},
                    Lesson{"extra_life", "Puppet"}, Lesson{"hammer", "Puppet"}, Lesson{"belt", "OutRoller"},
                    Lesson{"block_vertical", "Brick"}, Lesson{"cabin", "Arrival"}, Lesson{"fan", "Blades"},
                    Lesson{"licker", "Puppet"}, Lesson{"stomper", "Puppet"}, Lesson{"snot", "Puppet"},
                    Lesson{"fly", "Puppet"}),
    [](const auto& info) { return std::string(info.param.card); });

TEST(TutorialCards, AreShownOnceInASitting)
{
    TestParty party(Players{2});
    StartLesson(party, {"tap"});
    party.RunUntilPlaying();
    // Starts the level already written, within the same party, since a new party would not show
    // that the card is remembered.
    party.StartLevel("lesson");
    party.RunFrames(2);
    EXPECT_FALSE(party.Object("Tutorial").activeSelf());
    EXPECT_TRUE(ShowsOverview(party));
    party.RunUntilPlaying();
}

TEST(TutorialCards, ComeOneAfterAnotherAndTheLastLetsTheLevelOpen)
{
    TestParty party(Players{2});
    StartLesson(party, {"arrow", "drawbridge", "items"});
    std::vector<Ref<SceneObject>> cards;
    // The checks below take this order to be the order in which the cards are shown.
    for (const auto& card : Scenes::FindAll<Tutorials>())
        cards.push_back(&card->object());
    ASSERT_EQ(cards.size(), 3u);
    // A card without a demonstration in its tree counts as not filming instead of dereferencing
    // null.
    const auto filming = [&](std::size_t index) {
        const auto stage = cards[index]->FindDescendant("Demonstration");
        return stage && stage->activeInHierarchy();
    };
    for (std::size_t shown = 0; shown < cards.size(); ++shown) {
        party.RunFrames(3);
        // Looks at every card each time, so that two demonstrations running at once fail as surely
        // as none.
        for (std::size_t other = 0; other < cards.size(); ++other)
            EXPECT_EQ(filming(other), other == shown) << "card " << other << " while card " << shown << " is up";
        EXPECT_FALSE(ShowsOverview(party)) << "card " << shown;
        ASSERT_TRUE(party.RunUntil([&] { return !cards[shown]->activeSelf(); }, 12s)) << "card " << shown;
    }
    EXPECT_TRUE(ShowsOverview(party));
    party.RunUntilPlaying();

    // Shown once in a sitting, they all pass at once the next time.
    party.StartLevel("lesson");
    party.RunFrames(3);
    EXPECT_TRUE(ShowsOverview(party));
}

TEST(TutorialCards, GoWhenEveryPlayerHasTouchedTheirPhoneOrTheirTimeIsUp)
{
    TestParty party(Players{2});
    StartLesson(party, {"tap", "bridge"});
    std::vector<Ref<SceneObject>> cards;
    for (const auto& card : Scenes::FindAll<Tutorials>())
        cards.push_back(&card->object());
    ASSERT_EQ(cards.size(), 2u);
    party.RunFrames(3);
    const Holder first = party.HolderOf("Gate0");
    std::optional<Holder> other;
    // The gates are dealt out by the game, so this searches for one held by the other phone: the
    // first match is kept and later ones are ignored.
    for (const char* gate : {"Gate1", "Gate2", "Gate3"})
        if (const Holder holder = party.HolderOf(gate); &holder.phone != &first.phone && !other)
            other.emplace(holder);
    ASSERT_TRUE(other);
    const Holder second = *other;
    const auto gatesShut = [] {
        return std::ranges::all_of(Scenes::FindAll<TrapDoor>(), [](const auto& door) { return door->isClosed(); });
    };
    // Each call also checks the fixed second line, then returns only the first, which carries the
    // count.
    const auto says = [&](std::size_t card) {
        const std::string text = cards[card]->FindDescendant("Ready")->GetComponentInChildren<UiText>()->text();
        // The second line says that the card goes on by itself, so that nobody thinks it waits for them.
        EXPECT_THAT(text, testing::EndsWith("\nor wait: it goes on by itself when the bar runs out"));
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(says(0), "Tap any button on your phone to go on sooner: 0 of 2");

    // Touches as a card comes up were meant for the one before it.
    first.Tap();
    second.Tap();
    // Long enough for the card to begin listening; the two early touches must still not be
    // counted.
    party.RunFor(1.5s);
    EXPECT_EQ(says(0), "Tap any button on your phone to go on sooner: 0 of 2");

    // The same player twice is not everybody, and what they touch stays as the level has it.
    first.Tap();
    party.RunFor(0.5s);
    first.Tap();
    party.RunFor(0.5s);
    EXPECT_TRUE(cards[0]->activeSelf());
    EXPECT_EQ(says(0), "Tap any button on your phone to go on sooner: 1 of 2");
    second.Tap();
    // A touch while the card fades, meant for it, still works nothing.
    party.RunFor(0.15s);
    ASSERT_TRUE(cards[0]->activeSelf());
    first.Tap();
    ASSERT_TRUE(party.RunUntil([&] { return !cards[0]->activeSelf(); }, 1s));
    EXPECT_TRUE(gatesShut());

    // Nobody touches the next: its bar runs down, though not while the game is paused, and then it goes by itself.
    party.RunFrames(3);
    const UiSlider& bar = *cards[1]->FindDescendant("TimeBar")->GetComponent<UiSlider>();
    const float full = bar.value();
    // Two seconds of a ten second card take about 0.2 off the bar, well beyond the 0.1 asked for.
    party.RunFor(2s);
    EXPECT_LT(bar.value(), full - 0.1f);
    party.phone(0).Send(88);
    // Longer than the card's whole time, so it would be gone by now if its clock ran during the
    // pause. The same message is then sent again to resume.
    party.RunFor(12s);
    EXPECT_TRUE(cards[1]->activeSelf()) << "the time ran on behind the pause";
    party.phone(0).Send(88);
    ASSERT_TRUE(party.RunUntil([&] { return !cards[1]->activeSelf(); }, 10s));
    EXPECT_TRUE(ShowsOverview(party));
    party.RunUntilPlaying();
    // Shows that the shut gates above were held back by the cards and not by taps that never
    // arrive.
    first.Tap();
    party.RunFor(1s);
    EXPECT_FALSE(gatesShut()) << "after the cards a touch works the trap again";
}

TEST(TutorialCards, CountOnlyTheFramesInWhichTheyCanBeReadAndALongOneNoLongerThanTheLevelDoes)
{
    TestParty party(Players{2});
    party.StartLevel("move_1");
    const SceneObject& card = party.Object("Tutorial");
    const UiSlider& bar = *card.FindDescendant("TimeBar")->GetComponent<UiSlider>();
    // A long frame, as one that builds the scene makes, while the scene is still behind the fade: nobody can read the
    // card yet.
    ASSERT_TRUE(SceneFader::instance->isChangingScene());
    party.RunFrame(3);
    ASSERT_TRUE(party.RunUntil([] { return !SceneFader::instance->isChangingScene(); }, 5s));
    party.RunFrame();
    ASSERT_TRUE(card.activeSelf());
    EXPECT_GT(bar.value(), 0.99f) << "the bar starts full when the card comes into view";
    // Its longest line, to look at.
    Localization::SetLanguage("de");
    party.RunFrame();
    Screenshot().Save("tutorial-read-de");
    Localization::SetLanguage("en");

    // A hitch while it is up costs it no more than the level's clock would lose.
    // The bar shows it a frame later.
    party.RunFrame(3);
    party.RunFrame();
    // Charged in full, a frame of 3 seconds would take 0.3 from a ten second bar and leave about
    // 0.7. These bounds allow a loss of only 0.2 to 0.5 seconds in all.
    EXPECT_GT(bar.value(), 0.95f);
    EXPECT_LT(bar.value(), 0.98f);
    // Two bounds on the same ten seconds: the card is still up after nine more, and the wait below
    // gives it two to go.
    party.RunFor(9s);
    EXPECT_TRUE(card.activeSelf()) << "its ten seconds are not over";
    ASSERT_TRUE(party.RunUntil([&] { return !card.activeSelf(); }, 2s));
}

TEST(ControlsOverview, ShowsEachPlayersWidgetsAlsoAfterACard)
{
    TestParty party(Players{2});
    StartLesson(party, {"tap"}, {"Spin", "Tap", "Slide", "AccelBall"});
    ASSERT_TRUE(party.RunUntil([&] { return ShowsOverview(party); }));
    party.RunFor(2.6s);
    Screenshot().Save("controls-two");
    // Whoever holds Gate0 is called first, since seats are not tied to gates. With two players the
    // other seat is 1 minus this one.
    const int first = party.Get<Trap>("Gate0").holder()->playerIndex, second = 1 - first;
    EXPECT_EQ(Descriptions(PanelOf(party, first)), (std::vector<std::string>{"IDS_CONTROL_SPIN", "IDS_CONTROL_TAP"}));
    // Reads a flag of the animator under one piece of a player's panel, which is what selects the
    // gesture it plays.
    const auto isSet = [&](int seat, const char* piece, const char* parameter) {
        return PanelOf(party, seat)
            .FindDescendant(piece)
            ->GetComponentInChildren<Animator>()
            ->GetBool(NameHash(parameter));
    };
    // Delay is set on a player's second control and not on the first, so here Spin has none while
    // Tap, and the other player's AccelBall, do.
    EXPECT_TRUE(isSet(first, "Left", "Spin") && !isSet(first, "Left", "Delay"));
    EXPECT_TRUE(isSet(first, "Right", "Tap") && isSet(first, "Right", "Delay"));
    EXPECT_TRUE(isSet(first, "Phone", "Horizontal") && !isSet(first, "Phone", "Delay"));
    EXPECT_TRUE(isSet(second, "Phone", "AccelBall") && isSet(second, "Phone", "Delay"));
    EXPECT_EQ(TextProblems(party.Object("ControlsUsage")), std::vector<std::string>{});

    party.RunUntilPlaying();
    EXPECT_FALSE(ShowsOverview(party));
}

TEST(ControlsOverview, APlayerWithoutAControlGetsOnlyAPhoto)
{
    TestParty party(Players{4});
    // The null leaves three gates for four players, so one of them has nothing to control.
    StartLesson(party, {}, {"Gyroscope", "AccelHorizon", "SwipeDirection", nullptr});
    party.RunFor(2.6s);
    Screenshot().Save("controls-four");
    int numPhones = 0;
    for (int seat = 0; seat < 4; ++seat) {
        // Counts the phones instead of naming the seat that goes without, because which player
        // that is depends on how the gates are dealt.
        numPhones += PanelOf(party, seat).GetComponentInChildren<ControlsUsage::Device>() ? 1 : 0;
        EXPECT_TRUE(PanelOf(party, seat).FindDescendant("Photo")->activeInHierarchy());
    }
    EXPECT_EQ(numPhones, 3);

    const DevicePtr player = ServerInputManager::instance->sortedConnections[0];
    // Borrows another player's photo as a texture that surely differs in identity, then announces
    // the change; the open panel has to take it up without being built again.
    player->playerProfile.profilePhoto = ServerInputManager::instance->sortedConnections[1]->playerProfile.profilePhoto;
    ServerInputManager::instance->onPlayerProfile(player);
    EXPECT_EQ(PanelOf(party, 0).GetComponentInChildren<UiRawImage>()->texture(), player->playerProfile.profilePhoto);
    EXPECT_EQ(TextProblems(party.Object("ControlsUsage")), std::vector<std::string>{});
}

/// The marks as the controller page lists them, by a control's place among the player's roles.
std::vector<std::string> PageMarks()
{
    // Reads the list from the page's own source, so a change of marks on one side alone makes the
    // test fail.
    std::ifstream file(SourceFolder() / "phone/widgets/widget.js");
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    std::smatch list;
    std::vector<std::string> marks;
    // An empty result stands for a list that was not found, and the caller stops on it before
    // taking the first two.
    if (!std::regex_search(page, list, std::regex(R"(export const MARKS = \[([^\]]*)\])")))
        return marks;
    const std::string names = list[1];
    // Needs a name of its own, as does the string above: the iterator refers to both for as long
    // as the loop runs.
    const std::regex quoted("'(\\w+)'");
    for (auto name = std::sregex_iterator(names.begin(), names.end(), quoted); name != std::sregex_iterator(); ++name)
        marks.push_back("sprites/ui/marks/" + (*name)[1].str());
    return marks;
}

TEST(ControlMarks, APhonesTwoTapsWearDifferentMarksOnTheirBadgesAndInTheOverview)
{
    const std::vector<std::string> pageMarks = PageMarks();
    // Also guards the range below, which takes the first two entries.
    ASSERT_GE(pageMarks.size(), 2u);
    TestParty party(Players{2});
    StartLesson(party, {});
    ASSERT_TRUE(party.RunUntil([&] { return ShowsOverview(party); }));
    // Searches inactive badges too and shows them by hand, since they have to be up for their
    // marks to be compared.
    for (const Ref<PlayerIndicator>& badge : Scenes::FindAll<PlayerIndicator>(Search::All))
        badge->Show();
    party.RunFor(2.6s);
    Screenshot().Save("controls-marks");
    // Gives an empty path when the slot is switched off or has no sprite, so a hidden mark can't
    // match one from the page.
    const auto markOn = [](const SceneObject& holder, const char* slot) -> std::string {
        const SceneObject& mark = *holder.FindDescendant(slot);
        const auto& sprite = mark.Find("Icon")->GetComponent<UiImage>()->sprite();
        return mark.activeSelf() && sprite ? sprite->path : "";
    };
    for (const TestPhone& phone : party.phones) {
        const int seat = ServerInputManager::instance->deviceConnections.at(phone.uid())->playerIndex;
        // In the order of the phone's widgets, each of which the page marks by its place.
        const Json roles = Json::parse(phone.Last(52)["playerRoles"].get<std::string>());
        std::vector<std::string> badges, overview;
        for (std::size_t place = 0; place < roles.size(); ++place) {
            const Trap& gate = party.Get<Trap>(fmt::format("Gate{}", roles[place]["controlIndex"].get<int>()));
            badges.push_back(markOn(gate.playerIndicator->object(), "RightMark"));
            // A player's first role is drawn on the left of the panel and the next on the right,
            // whereas a badge carries its mark in the right slot for both.
            overview.push_back(markOn(PanelOf(party, seat), place == 0 ? "LeftMark" : "RightMark"));
        }
        // The expected list has two entries, so this fails as well if a phone has any other number
        // of roles.
        EXPECT_EQ(badges, std::vector(pageMarks.begin(), pageMarks.begin() + 2));
        EXPECT_NE(badges[0], badges[1]);
        EXPECT_EQ(overview, badges);
    }
}

TEST(ControlMarks, InPlayEachTrapKeepsItsMarkWhileItsBadgeIsDown)
{
    TestParty party(Players{2});
    StartLesson(party, {});
    // Looks the badge up again by control number at each use, so the checks can follow whichever
    // gate a role names.
    const auto tagOf = [&](int control) { return party.Get<Trap>(fmt::format("Gate{}", control)).playerIndicator; };
    ASSERT_TRUE(party.RunUntil([&] { return ShowsOverview(party); }));
    for (int control = 0; control < 4; ++control)
        EXPECT_FALSE(tagOf(control)->isTagShown()) << "before play, gate " << control;
    party.RunUntilPlaying();
    party.RunFor(1s);
    Screenshot().Save("controls-tags-in-play");

    for (const TestPhone& phone : party.phones) {
        const DevicePtr device = ServerInputManager::instance->deviceConnections.at(phone.uid());
        const Json roles = Json::parse(phone.Last(52)["playerRoles"].get<std::string>());
        for (const Json& role : roles) {
            const int control = role["controlIndex"];
            const Ref<PlayerIndicator> badge = tagOf(control);
            ASSERT_TRUE(badge->isTagShown()) << "gate " << control;
            const SceneObject& tag = *badge->object().FindDescendant("Tag")->FindDescendant("Mark1");
            const SceneObject& mark = *badge->object().FindDescendant("RightMark");
            // The tag must show the very sprite the badge has, so the mark stays the same as one
            // gives way to the other.
            EXPECT_EQ(tag.Find("Icon")->GetComponent<UiImage>()->sprite(),
                      mark.Find("Icon")->GetComponent<UiImage>()->sprite());
            // The colour ties the trap to its player, as both phones use the same pair of marks.
            EXPECT_EQ(tag.Find("Disc")->GetComponent<UiImage>()->color(), PlayerColorOf(device->playerIndex));
        }
    }

    // Holding a widget brings its badge up, which carries the mark itself; the tag comes back when it has gone.
    TestPhone& phone = party.phones.front();
    // Takes the control from the phone's own first role, because a phone can only work a gate it
    // holds.
    const int control = Json::parse(phone.Last(52)["playerRoles"].get<std::string>())[0]["controlIndex"];
    phone.Send(60, {{"controlID", control}, {"status", true}});
    party.RunFor(0.5s);
    EXPECT_TRUE(tagOf(control)->isShown());
    EXPECT_FALSE(tagOf(control)->isTagShown());
    phone.Send(60, {{"controlID", control}, {"status", false}});
    // The badge takes a while to go after the release, so the tag is waited for rather than
    // expected at once.
    ASSERT_TRUE(party.RunUntil([&] { return tagOf(control)->isTagShown(); }, 2s));
    EXPECT_FALSE(tagOf(control)->isShown());
}

}  // namespace
