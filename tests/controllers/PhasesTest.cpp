/*
 * Checks which message ids each phone receives when phones join, leave or come back in the
 * different phases, with and without a pause, and how seats, the master role and the player bar
 * follow. A Party sets up the two-player hub in one phase, Make brings about a single change, and
 * Received runs the frames that deliver the answers and prints the ids as "Ann|Bob|newcomer", the
 * notation of the tables. Taking ids also forgets them, so a test has to settle first if it wants
 * to see the answers to one step alone. The last test goes through real sockets on loopback
 * instead of test phones.
 */
#include "controllers/TwoPlayerHub.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/UiText.h"
#include "frontend/selection/ConnectedPlayerData.h"
#include "support/SocketPhone.h"

#include <fmt/ranges.h>

#include <list>

namespace {

using namespace testing;

// The order counts, because the tables are indexed by the enumerator's number. FifthPhone has
// number 4 and no column among the four strings of a row, so it has to stay last.
enum class Change { Join, Leave, Rejoin, MasterLeaves, FifthPhone };

/// For each change but the last, the ids that "Ann|Bob|the newcomer" get.
using Row = std::pair<Phase, std::array<std::string_view, 4>>;

struct Party : TwoPlayerHub {
    using TwoPlayerHub::TwoPlayerHub;

    // What the change presupposes is done and settled first, so that the ids read later answer the
    // change itself. For Rejoin, Bob's departure is over and forgotten before he returns; for
    // FifthPhone, Cy and Dee take the two remaining seats so that Eve is the one too many.
    void Make(Change change)
    {
        if (change == Change::Rejoin)
            bob.Leave();
        if (change == Change::FifthPhone) {
            others.emplace_back("Cy");
            others.emplace_back("Dee");
        }
        Settle();
        switch (change) {
        case Change::Join:
        case Change::FifthPhone: newcomer.emplace("Eve"); break;
        case Change::Leave: bob.Leave(); break;
        case Change::Rejoin: bob.Join(); break;
        case Change::MasterLeaves: ann.Leave(); break;
        }
    }

    // Each call returns only what came since ids were last taken, so two calls around a Resume
    // tell the two stretches apart. Without a newcomer the last part is empty, and "||" means that
    // nobody was told anything.
    std::string Received()
    {
        world.RunFrames(2);
        return fmt::format("{}|{}|{}", fmt::join(ann.TakeIds(), " "), fmt::join(bob.TakeIds(), " "),
                           fmt::join(newcomer ? newcomer->TakeIds() : std::vector<int>(), " "));
    }

    // A list leaves its elements where they are when it grows, so Cy stays in place while Dee is
    // added.
    std::list<TestPhone> others;
    std::optional<TestPhone> newcomer;
};

TEST(Phases, AnswerEveryComingAndGoing)
{
    // The columns are Join, Leave, Rejoin and MasterLeaves. In the first one for Menu, "50
    // 97|100|61 100 100" says that after Eve joins Ann gets 50 and 97, Bob gets 100, and Eve gets
    // 61 and then 100 twice.
    const Row table[] = {
        {Phase::Intro, {"||61 100", "||", "|61 100|", "||"}},
        {Phase::Menu, {"50 97|100|61 100 100", "||", "50 97|61 100 100|", "|62|"}},
        {Phase::Selection, {"79|79|61 79 79", "63||", "79|61 79 79|", "|63 62|"}},
        {Phase::Loading, {"100|100|61 100", "||", "100|61 100 100|", "||"}},
        {Phase::Playing, {"52|52|61 100", "||", "52|61 52 52|", "||"}},
        {Phase::Ending, {"57|57|61 100", "||", "57|61 57 57|", "||"}},
        {Phase::Reward, {"100|100|61 100", "||", "100|61 100 100|", "||"}},
    };
    for (const auto& [phase, expected] : table) {
        for (const auto [index, name] : Enumerators<Change>()) {
            // A new party for each pair keeps the seats and ids of one change out of the next.
            Party party(phase);
            party.Make(Change(index));
            // The fifth phone gets the same answer in all phases. It is sorted out before the
            // lookup, since expected.at(4) would throw.
            EXPECT_EQ(party.Received(), Change(index) == Change::FifthPhone ? "||66" : expected.at(index))
                << EnumName(phase) << ", " << name;
        }
    }
}

// The hub may tell phones about the pause at once but has to hold back the phase's own screens
// until Resume. In Menu a joining Eve gets "61 100 89 89" during the pause and one more 100 after
// it, while Ann gets 89 and later 50 and 97.
TEST(Phases, CatchUpOnWhatHappenedDuringAPause)
{
    // What they get during the pause, and after the "then" when it ends.
    const Row table[] = {
        {Phase::Intro, {"89|89|61 100 89 89 then ||", "|| then ||", "89|61 89 89| then ||", "|89| then ||"}},
        {Phase::Menu,
         {"89|89|61 100 89 89 then 50 97|100|100", "|| then 50 97||", "89|61 89 89| then 50 97|100|",
          "|89| then |50 97|"}},
        {Phase::Selection,
         {"89|89|61 79 89 89 then 79|79|79", "|| then 63 79||", "89|61 89 89| then 79|79|", "|89| then |63 79|"}},
        {Phase::Loading,
         {"89|89|61 100 89 then 100|100|100", "|| then 100||", "89|61 89 89| then 100|100 100|", "|89| then |100|"}},
        {Phase::Playing,
         {"89|89|61 100 89 then 52|52|100", "|| then 87||", "89|61 89 89| then 52|52 52|", "|89| then |87|"}},
        {Phase::Ending,
         {"89|89|61 100 89 then 57|57|100", "|| then 87||", "89|61 89 89| then 57|57 57|", "|89| then |87|"}},
        {Phase::Reward,
         {"89|89|61 100 89 then 100|100|100", "|| then 87||", "89|61 89 89| then 100|100 100|", "|89| then |87|"}},
    };
    for (const auto& [phase, expected] : table) {
        for (const auto [index, name] : Enumerators<Change>()) {
            SCOPED_TRACE(fmt::format("{}, {}", EnumName(phase), name));
            Party party(phase);
            party.hub.Pause();
            // Make settles before it acts, so whatever the pause itself sent to Ann and Bob is
            // gone and does not show up in the text for the change.
            party.Make(Change(index));
            const std::string during = party.Received();
            party.hub.Resume();
            if (Change(index) == Change::FifthPhone)
                EXPECT_EQ(during, "||66");
            else
                EXPECT_EQ(during + " then " + party.Received(), expected.at(index));
        }
    }
}

// Bob's departure during the pause must not be reported later, neither by a Resume that comes
// after the menu has started nor by a second pause in a new level. The count therefore stays at 0
// to the end.
TEST(Phases, ResumingTwiceOrAfterASceneChangeBringsNothingStaleBack)
{
    Party party(Phase::Playing);
    int disconnections = 0;
    party.hub.onDeviceDisconnected.Subscribe([&] { ++disconnections; });
    party.hub.Pause();
    party.Make(Change::Leave);
    party.Settle();

    // The menu starts while the level is still paused. The Resume after it has to leave the menu's
    // state alone instead of bringing the level's state back.
    party.Enter(Phase::Menu);
    party.hub.Resume();
    EXPECT_EQ(party.hub.states->currentState, party.hub.states->zupletsMenuing);

    party.Enter(Phase::Playing);
    party.hub.Pause();
    party.hub.Resume();
    EXPECT_EQ(disconnections, 0);
}

TEST(Seats, AreKeptThroughALevelAndSortedOutByTheMenu)
{
    Party party(Phase::Playing);
    // The names bind to the fixture's six members in the order of their declaration, so a member
    // added or moved there has to be matched here. The cast is needed because Party has members of
    // its own, and a structured binding accepts only members of a single class.
    auto& [world, link, hub, menu, ann, bob] = static_cast<TwoPlayerHub&>(party);
    TestPhone cy("Cy");
    TestPhone dee("Dee");
    ann.Leave();
    party.Settle();
    // Last still finds a message after Settle has taken the ids.
    EXPECT_EQ(cy.Last(100)["messageID"], "IDS_APP_WAITING_TEXT_NEXTLEVEL");
    EXPECT_THAT(hub.deviceConnectionsList(), SizeIs(2));

    cy.Leave();
    ann.Join();
    party.Settle();
    // Cy's departure leaves seat 2 as the first free one, because seat 0 was kept for Ann. She
    // returns to it and gets her control 0 back.
    EXPECT_EQ(hub.firstFreeSlot(), 2);
    EXPECT_EQ(ann.Last(52)["playerRoles"], R"([{"controlIndex":0,"widgetType":2}])");

    ann.Leave();
    party.Settle();
    hub.MenuStarted();
    party.Settle();
    // Starting the menu gives up the seat of the absent Ann. Bob stays at 1 and Dee at 3, with
    // gaps at 0 and 2, so nobody's number moves up. Bob now has the menu, and Dee's screen names
    // him.
    EXPECT_THAT(hub.sortedConnections, ElementsAre(IsNull(), NotNull(), IsNull(), NotNull()));
    EXPECT_EQ(bob.Last(50)["zupletsMenuState"], R"({"page":1})");
    EXPECT_EQ(dee.Last(100)["messageInfo"], "Bob");
}

TEST(Seats, AreNotGivenToANewcomerWhoIsShownTheSelectorDuringPlay)
{
    Party party(Phase::Playing);
    party.hub.states->allowConnectionsInLevel = true;
    party.SessionOf(party.ann).ready = true;
    party.Make(Change::Join);
    EXPECT_EQ(party.Received(), "52|79|79");
    // Ann and Bob hold seats 0 and 1. That 2 is still free shows that Eve was sent the selector
    // without being given a seat.
    EXPECT_EQ(party.hub.firstFreeSlot(), 2);
}

TEST(Master, IsTheFirstToAcceptUnlessSomebodyIsPremium)
{
    TwoPlayerHub party(Phase::Menu);
    TestPhone cy("Cy");
    party.ann.Leave();
    party.Settle();
    cy.Send(48);
    party.bob.Send(48);
    party.Settle();
    // Cy's 48 goes out before Bob's, so Cy gets the menu and Bob's screen names Cy.
    EXPECT_EQ(cy.screen(), 50);
    EXPECT_EQ(party.bob.Last(100)["messageInfo"], "Cy");

    party.ann.Join();
    party.link.SetPremium(party.ann.deviceId(), true);
    party.Settle();
    EXPECT_EQ(party.ann.screen(), 50);

    // Being premium takes the role from an ordinary master, but a second premium player does not
    // take it from the first, even when the master is chosen anew.
    party.link.SetPremium(party.bob.deviceId(), true);
    party.hub.ReassignMaster();
    EXPECT_EQ(party.hub.masterDeviceId, party.ann.uid());
}

TEST(PlayerBar, ShowsExactlyWhoIsThere)
{
    TwoPlayerHub party(Phase::Intro);
    // Settles before reading, so each check sees the cards as they stand after the latest arrival
    // or departure.
    const auto names = [&] {
        party.Settle();
        std::vector<std::string> shown;
        for (const auto& card : Scenes::FindAll<ConnectedPlayerData>())
            shown.push_back(card->GetComponentInChildren<UiText>()->text());
        return shown;
    };
    party.bob.Leave();
    EXPECT_THAT(names(), ElementsAre("Ann"));

    // The picture that follows Bob's new name arrives when he has gone.
    party.Enter(Phase::Menu);
    party.bob.Join();
    party.Settle();
    party.Enter(Phase::Playing);
    party.bob.SendFrame(R"({"profile":{"name":"Bobby"}})");
    party.bob.Leave();
    EXPECT_THAT(names(), ElementsAre("Ann"));

    party.bob.Join();
    EXPECT_THAT(names(), ElementsAre("Ann", "Bobby"));
    EXPECT_NE(party.SessionOf(party.bob).playerProfile.profilePhoto, party.hub.defaultAvatar);
}

TEST(RealSockets, FourPhonesGetTheirColoursAndAFifthIsTurnedAway)
{
    TestWorld world("boot");
    ListenOnLoopback();
    ASSERT_TRUE(world.RunUntil([] { return Scenes::active().name() == "ZupletsMenu"; }));
    std::list<SocketPhone> phones;
    for (const char* colour : {"E69F00FF", "56B4E9FF", "009E73FF", "CC79A7FF"}) {
        SocketPhone& phone = phones.emplace_back(world);
        ASSERT_TRUE(phone.Hello(static_cast<int>(phones.size())).contains("welcome"));
        const Json seat = phone.Await();
        // The phone is already in the list here, so the first one compares with 1 - 1 = 0.
        EXPECT_EQ(seat["playerIndex"], phones.size() - 1);
        EXPECT_EQ(seat["playerColor"], colour);
    }
    SocketPhone fifth(world);
    ASSERT_TRUE(fifth.Hello(5).contains("welcome"));
    EXPECT_EQ(fifth.Await().dump(), R"({"id":66})");
    // Its page calls again by itself, and meanwhile it takes no place.
    EXPECT_FALSE(fifth.isClosed());
    // The fifth phone is pumped at each try so that the closing is noticed, which has to come
    // within two seconds.
    EXPECT_TRUE(world.RunUntil(
        [&] {
            fifth.Pump();
            return fifth.isClosed();
        },
        2s));
    for (SocketPhone& phone : phones) {
        phone.Pump();
        EXPECT_FALSE(phone.isClosed());
    }
}

}  // namespace
