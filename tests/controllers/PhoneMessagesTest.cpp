/*
 * Sends phone messages and link events to the two-player hub and checks what the game hears of
 * them, from whom and in which phase. ListeningHub turns the hub's events into short lines in one
 * shared list, and TakeHeard runs a frame and empties it, so tests compare plain texts in the
 * order in which the events were raised. Other tests cover malformed messages, confirming a
 * creature, votes, fast forward and the pause overlay. A long random run checks the seat list
 * after each frame, and the last tests deal with adverts, picture size and language.
 */
#include "controllers/InputAllAtOnceReceiver.h"
#include "controllers/TwoPlayerHub.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Localization.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "progression/GameSession.h"
#include "support/game/SampleMessages.h"

namespace {

using namespace testing;
using Heard = std::vector<std::string>;

/// Notes the hub's events, each with the value that shows that its record was read.
struct ListeningHub : TwoPlayerHub {
    // The base has already entered the phase and settled by the time the subscriptions are made,
    // so events of the set-up are not in the list.
    explicit ListeningHub(Phase phase) : TwoPlayerHub(phase)
    {
        Note(hub.onWheelSpunEvent, "wheel", &MsgEvtWheelSpun::delta);
        Note(hub.onSpringManipulatedEvent, "slide", &MsgEvtSpringManipulated::compression);
        Note(hub.onAccelGyroChangedEvent, "gyro", &MsgEvtAccelGyroChanged::magneticHeading);
        Note(hub.onTapChangedEvent, "tap", &MsgEvtTapChanged::seqNumber);
        Note(hub.onAccelGyroTurnedEvent, "turn", &MsgEvtAccelGyroTurned::direction);
        Note(hub.onAccelGyroAngularVelocityChangedEvent, "roll",
             &MsgEvtAccelGyroAngularVelocityChanged::angularVelocityAverage);
        Note(hub.onOptionSelected, "option", &MsgOptionSelected::option);
        Note(hub.onLevelSelected, "level", &MsgLevelSelected::data);
        Note(hub.onDancingGyroChanged, "dance", [](auto&, auto& gyro) { return gyro.magneticHeading; });
        Note(hub.onZupletSelectedNext, "browse", [](auto&, bool toTheRight) { return toTheRight; });
        Note(hub.onPlayerAllAtOnce, "faster", [](auto&, AllAtOnceType, bool status) { return status; });
        Note(hub.onFirstZupletsIntroInputReceivedEvent, "shake", std::identity());
        const auto name = [](const DevicePtr& device) { return device->playerProfile.playerName; };
        Note(hub.onMenuBack, "back", name);
        Note(hub.onPlayerSelectedZuplet, "confirm", name);
        Note(hub.onPlayerReadyToPlay, "ready", name);
        Note(hub.onPlayerVoted, "vote", name);
        hub.onContinuePlaying.Subscribe([this] { heard.push_back("continue"); });
        hub.onGoToMenu.Subscribe([this] { heard.push_back("to the menu"); });
        hub.onCmdZupletsSelected.Subscribe([this] { heard.push_back("start"); });
    }

    template <class... Args, class Detail>
    void Note(Event<Args...>& event, const char* word, Detail detail)
    {
        // std::invoke lets detail be either a pointer to a field, applied to the record that is
        // the event's only argument, or a function that takes all of the event's arguments. Word
        // and detail are captured by copy because the subscription outlives this call.
        event.Subscribe(
            [=, this](Args... args) { heard.push_back(fmt::format("{} {}", word, std::invoke(detail, args...))); });
    }

    // The frame has to run first, since messages sent just before are only heard then.
    Heard TakeHeard()
    {
        world.RunFrame();
        return std::exchange(heard, {});
    }

    // The samples come first and the bare ids after them, and the expected lists follow that
    // order. A sample added to kSamples may therefore need a line in the tables.
    Heard HeardOfEverythingFrom(TestPhone& phone)
    {
        for (const Json& message : kSamples)
            phone.Send(message);
        for (const int id : {58, 63, 90, 95})
            phone.Send(id);
        return TakeHeard();
    }

    Heard heard;
};

TEST(PhoneMessages, EachPhaseHearsItsOwnAndOnlyFromWhoMaySendThem)
{
    struct Row {
        Phase phase;
        Heard fromAnn;
        Heard fromBob;
    };
    // An empty list means that none of the messages got through. In Menu, Ann as the master is
    // heard on option and level, while both players may shake and go back. In Playing and Ending,
    // "continue" stands in Bob's list because Ann's messages are sent first and his vote completes
    // the pair.
    const Row table[] = {
        {Phase::Intro, {}, {}},
        {Phase::Menu, {"option 1", "shake 0.5", "level 0_1", "back Ann"}, {"shake 0.5", "back Bob"}},
        {Phase::Selection, {"browse false", "back Ann"}, {"browse false", "back Bob"}},
        {Phase::Loading, {"dance 90"}, {"dance 90"}},
        {Phase::Playing,
         {"wheel -12.5", "slide 0.25", "gyro 45", "tap 17", "faster true", "turn -1", "roll 2", "vote Ann"},
         {"faster true", "vote Bob", "continue"}},
        {Phase::Ending, {"ready Ann", "vote Ann"}, {"ready Bob", "vote Bob", "continue"}},
        {Phase::Reward, {}, {}},
    };
    for (const auto& [phase, fromAnn, fromBob] : table) {
        SCOPED_TRACE(EnumName(phase));
        ListeningHub party(phase);
        // A second phone under Ann's name is refused while she is connected, and nothing that it
        // sends is heard as hers. It leaves before the real Ann is tried.
        TestPhone secondTab("Ann");
        EXPECT_THAT(party.HeardOfEverythingFrom(secondTab), IsEmpty());
        EXPECT_THAT(secondTab.TakeIds(), ElementsAre(66));
        // Its page says that this phone is already playing, not that the game is full.
        EXPECT_EQ(secondTab.Last(66), (Json{{"id", 66}, {"playing", true}}));
        secondTab.Leave();

        party.hub.Pause();
        // What is sent during the pause is dropped and not kept for later; otherwise Ann's list
        // after Resume would hold its lines twice.
        EXPECT_THAT(party.HeardOfEverythingFrom(party.ann), IsEmpty());
        party.hub.Resume();
        EXPECT_EQ(party.HeardOfEverythingFrom(party.ann), fromAnn);
        EXPECT_EQ(party.HeardOfEverythingFrom(party.bob), fromBob);
    }
}

TEST(PhoneMessages, MalformedOnesChangeNothingAndCostALogLineASecond)
{
    ListeningHub party(Phase::Selection);
    party.ann.Send(80, {{"playerUID", 0}, {"bRight", true}});
    party.ann.Send(Json{{"id", "95"}});
    // Cut to 16 bits, 95 + 65536 = 65631 would become 95 again, a valid id. It has to be refused
    // as a whole number instead of being shortened.
    party.ann.Send(95 + 65536);
    party.ann.Send(Json{{"id", 95.5}});
    EXPECT_THAT(party.TakeHeard(), IsEmpty());
    EXPECT_EQ(party.world.CountLogged("Dropped a message"), 1);
    // Just over a second has to pass before the next refusal may be logged. That line then also
    // accounts for the two that were left out in the meantime.
    party.world.RunFor(1.1s);
    party.ann.Send(Json{{"id", "95"}});
    EXPECT_THAT(party.TakeHeard(), IsEmpty());
    EXPECT_EQ(party.world.CountLogged("Dropped a message from player 1 (and 2 more since the last line)"), 1);
    EXPECT_EQ(party.world.CountLogged("Dropped a frame"), 1);
}

TEST(PhoneMessages, ConfirmingKeepsTheBrowsedCreatureAndTheLastOneStartsTheLevel)
{
    ListeningHub party(Phase::Selection);
    party.ann.Send(78);
    EXPECT_THAT(party.TakeHeard(), IsEmpty()) << "she holds no creature yet";

    party.SessionOf(party.ann).selectedZuplet = 5;
    party.SessionOf(party.bob).selectedZuplet = 99;  // beyond the save
    party.ann.Send(78);
    EXPECT_THAT(party.TakeHeard(), ElementsAre("confirm Ann"));
    // Bob is the second of two players, so "start" follows his own confirmation and the hub goes
    // on to loading. His creature number, which the save does not have, does not hold that up.
    party.bob.Send(78);
    EXPECT_THAT(party.TakeHeard(), ElementsAre("confirm Bob", "start"));
    EXPECT_EQ(GameSession::instance->zupletsSelected[0], 5);
    EXPECT_EQ(party.hub.states->currentState, party.hub.states->loading);
}

TEST(PhoneMessages, ALonePlayersVoteLeadsToTheMenuUnlessSomebodyIsWaitingToJoin)
{
    ListeningHub party(Phase::Playing);
    // With Bob gone, Ann is the only player and nobody waits, so her single vote leads to the menu
    // and not to another level.
    party.bob.Leave();
    party.ann.Send(90);
    EXPECT_THAT(party.TakeHeard(), ElementsAre("to the menu"));

    TestPhone cy("Cy");
    // Cy is only waiting, so this vote is not heard. Cy's presence still changes the outcome of
    // Ann's: she now gets "continue", and two connected players are counted.
    cy.Send(90);
    party.ann.Send(90);
    EXPECT_THAT(party.TakeHeard(), ElementsAre("vote Ann", "continue"));
    EXPECT_EQ(party.ann.Last(87)["connectedPlayers"], 2);
}

TEST(PhoneMessages, FastForwardNeedsEveryPlayerAndEndsWithTheLevel)
{
    ListeningHub party(Phase::Playing);
    // Takes the heard lines first because that runs the frame in which the messages arrive.
    const auto isOn = [&] {
        party.TakeHeard();
        return party.hub.states->inputAllAtOnceReceiver->IsActionActive(AllAtOnceType::TimeFaster);
    };
    party.ann.Send(kSamples["faster"]);
    // Ann's request alone is not enough, and Bob's absence must not turn it into everybody's. Only
    // when he is back and asks as well does it take effect.
    party.bob.Leave();
    EXPECT_FALSE(isOn());
    party.bob.Join();
    party.bob.Send(kSamples["faster"]);
    EXPECT_TRUE(isOn());

    party.hub.EndLevel();
    // Reads the list directly, without a frame, because EndLevel raises the events before it
    // returns. There is one "faster false" for each of the two players.
    EXPECT_THAT(party.heard, ElementsAre("faster false", "faster false"));
    EXPECT_FALSE(isOn());
}

TEST(PhoneMessages, OnlyTheMasterWorksTheOverlayAndAnAdvertHidesIt)
{
    TwoPlayerHub party(Phase::Playing);
    SceneObject::Create("Overlay")->AddComponent<SimplePauseScreen>();
    party.hub.Pause();
    party.Settle();
    EXPECT_EQ(party.ann.Last(89).dump(), R"({"id":89,"wait":false,"state":"null"})");
    EXPECT_EQ(party.bob.Last(89).dump(), R"({"id":89,"wait":true})");

    // Bob's 95 and the three ids that the overlay does not offer to Ann all have to stay without
    // an answer. Her own 95 afterwards shows that the overlay does listen.
    party.bob.Send(95);
    for (const int notOffered : {91, 92, 107})
        party.ann.Send(notOffered);
    party.world.RunFrame();
    EXPECT_THAT(party.ann.TakeIds(), IsEmpty());
    party.ann.Send(95);
    party.world.RunFrame();
    EXPECT_THAT(party.ann.TakeIds(), ElementsAre(89));

    // With an advert showing, a pause leaves Ann on screen 100 and not on the overlay's 89.
    party.link.onAdShow();
    party.hub.Pause();
    party.Settle();
    EXPECT_EQ(party.ann.screen(), 100);
}

TEST(PhoneMessages, RubbishAndChurnInEveryPhaseCauseNoError)
{
    // The fixed seed repeats the same run each time, so a failing step can be found again.
    RandomStream random(7);
    for (const auto [phase, name] : Enumerators<Phase>()) {
        SCOPED_TRACE(name);
        // The braces are needed: with parentheses, TwoPlayerHub party(Phase(phase)) would declare
        // a function.
        TwoPlayerHub party{Phase(phase)};
        TestPhone cy("Cy"), dee("Dee"), eve("Eve"), secondTab("Ann");
        const std::array phones = {&party.ann, &party.bob, &cy, &dee, &eve, &secondTab};
        for (int step = 0; step < 4000; ++step) {
            // There are six phones, so the upper bound has to be exclusive for the index to stay
            // within the array.
            TestPhone& phone = *phones[random.Range(0, 6)];
            std::string frame = Rubbish(random).dump();
            // Each case comes about once in a hundred steps; the other numbers change nothing and
            // just send the frame. It is sent even by a phone that has just left.
            switch (random.Range(0, 100)) {
            case 0: phone.Leave(); break;
            case 1: phone.Join(); break;
            case 2: party.hub.Pause(); break;
            case 3: party.hub.Resume(); break;
            case 4: party.hub.RemoveDisconnections(); break;
            // One byte is overwritten, which can break the JSON or the UTF-8 around it. The
            // remainder is defined because dumped JSON has at least one character.
            case 5: frame[random.Next() % frame.size()] = static_cast<char>(random.Next()); break;
            }
            phone.SendFrame(frame);
            party.world.RunFrame();
            // Two rules hold after each frame: a player stands in the seat list at its own
            // playerIndex, and a device that is online is also a player.
            for (const DevicePtr& player : party.hub.players())
                ASSERT_EQ(party.hub.sortedConnections.at(player->playerIndex), player);
            for (const DevicePtr& device : party.hub.onlineDevices())
                ASSERT_TRUE(party.hub.IsPlayer(*device));
        }
    }
}

TEST(LinkEvents, AnAdvertMutesOnceAndGivesThePhonesTheirScreensBack)
{
    TwoPlayerHub party(Phase::Ending);
    auto& audio = party.world.Get<AudioManager>();
    audio.SetGlobalMusicVolume(0.5f);
    party.link.ShowAd();
    party.world.RunFrame();
    EXPECT_THAT(party.bob.TakeIds(), ElementsAre(57));
    EXPECT_NEAR(audio.GetGlobalMusicVolume(), 0.5f, 0.01f);

    // Two signals arrive that both call for silence, but one completion ends it. The second must
    // not store the volume 0 as the one to return to, or the 0.5 would be lost.
    party.link.onAdShow();
    party.link.onGameEnd();
    EXPECT_NEAR(audio.GetGlobalMusicVolume(), 0, 0.01f);
    party.link.onAdComplete(true);
    EXPECT_NEAR(audio.GetGlobalMusicVolume(), 0.5f, 0.01f);
}

TEST(LinkEvents, ThePictureIsSixteenByNineAndAtMost720High)
{
    // The height is kept up to 720 and the width follows from it: 2160 becomes 720 with 720 * 16 /
    // 9 = 1280, while 600 stays and gives 600 * 16 / 9 = 1066.67, cut to 1066.
    for (const auto& [screen, picture] : {std::pair{Vec2{3840, 2160}, Vec2{1280, 720}}, {{800, 600}, {1066, 600}}}) {
        TestWorld world("fixtures/controllers/services");
        Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
        world.RunFrame();
        EXPECT_EQ(Screen::size(), picture);
    }
}

TEST(LinkEvents, ReadyPicksTheLanguage)
{
    TwoPlayerHub party(Phase::Intro);
    // A region after the language is ignored, so "pt-BR" gives "pt". A language that is not
    // offered, a tag that is too short and one in capitals all fall back to "en".
    for (const auto& [tag, language] :
         {std::pair{"pt-BR", "pt"}, {"nl", "en"}, {"de", "de"}, {"e", "en"}, {"FR", "en"}}) {
        party.link.SetLanguage(tag);
        // The tag is set beforehand because the language is picked when the link reports ready.
        party.link.onReady("");
        EXPECT_EQ(Localization::language(), language) << tag;
    }
}

}  // namespace
