/*
 * Checks what the screen shows during a level: counters, clock, seeds, banners, votes and the
 * badges over traps. Hud builds a level from the crossing fixture and some extra YAML keys, with a
 * party of simulated phones. A test sets things off by a tap, by a phone message or by a direct
 * call on a component, lets time run, and then reads texts, colours and active flags from objects
 * found by name. Where a display fades or waits, the checks before and after a short run bracket
 * the moment of the change.
 */
#include "support/UiChecks.h"
#include "support/game/TestParty.h"

#include "controllers/ServerInputManager.h"
#include "controllers/pads/KeyPadDeviceConnection.h"
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/PropDef.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/time/Timer.h"
#include "level/hud/CountdownUI.h"
#include "level/hud/DigitsUI.h"
#include "level/hud/ExtraItemsUI.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerNotification.h"
#include "level/hud/PlayerNotifications.h"
#include "level/hud/PlayerPhoto.h"
#include "level/hud/PushNotifications.h"
#include "level/hud/SeedsUI.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "level/hud/ZupletsCounter.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "traps/Trap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The kinds of message that a phone sends in these tests, given to Send ahead of the fields.
constexpr int kShowMyTraps = 60, kFastForward = 67;

/// The fixture "crossing" with more keys.
class Hud : public TestParty {
public:
    explicit Hud(std::string_view keys = "", int players = 2) : TestParty(Players{players})
    {
        WriteContent("shown.yaml", fmt::format("{{use: fixtures/crossing, {}}}", keys));
        StartLevel("shown");
    }

    std::string Text(std::string_view name) const { return Get<UiText>(name).text(); }
    bool IsShown(std::string_view name) const { return Object(name).activeInHierarchy(); }
    // Counts the portraits that still hang under NextZuplet. One that goes along with its Zuplet
    // leaves this object and drops out of the count.
    std::size_t portraitsWaiting() const
    {
        return Object("NextZuplet").GetComponentsInChildren<Portrait>(Search::All).size();
    }
    // The badge is found through the connection that belongs to the phone's uid, so the phone has
    // to have joined before this is called.
    PlayerNotification& NoticeOf(int player)
    {
        return *Get<PlayerNotifications>().BadgeOf(
            *ServerInputManager::instance->deviceConnections.at(phone(player).uid()));
    }
};

TEST(Hud, EveryTextFitsInEveryLanguageAndEveryAnimationFindsItsTargets)
{
    Hud party;
    // Brings up the extra life display, so that its text is checked along with the rest.
    party.Get<ExtraItemsUI>().OnPowerUpExtraLife(party.FirstWalker(), party.FirstWalker());
    for (const char* screen : {"Hud", "CameraRig", "PushNotifications"}) {
        EXPECT_THAT(TextProblems(party.Object(screen)), IsEmpty());
        for (const Ref<Animator>& animator : party.Object(screen).GetComponentsInChildren<Animator>(Search::All))
            animator->CheckTargets();
    }
}

TEST(Hud, TheCountdownShowsThreeTwoOneASecondApartAndThenThePanel)
{
    Hud party("ZupletsLevel: {_countDown: true}");
    std::vector<std::string> shown;
    std::vector<double> times;
    // Subscribed before time runs on, or the first numbers would be missed.
    party.Get<CountdownUI>().onCountDownChangeSecondEvent.Subscribe([&] {
        shown.push_back(party.Text("Countdown/Number"));
        times.push_back(Time::now());
        EXPECT_FALSE(party.IsShown("GameStateUI"));
    });
    party.RunUntilPlaying();
    ASSERT_THAT(shown, ElementsAre("3", "2", "1"));
    // The first number comes up 3 s before play starts, which leaves one second for each of the
    // three.
    EXPECT_NEAR(Time::now() - times.front(), 3, 0.1);
    EXPECT_FALSE(party.IsShown("Countdown"));
    EXPECT_TRUE(party.IsShown("GameStateUI"));
}

TEST(Hud, TheCounterGoesFromRedToGreenAndItsTotalDropsWithEachDeath)
{
    Hud party;
    party.HolderOf("Bridge").Tap();
    // Waits for the given number of rescues, gives the label a second to change, and returns its
    // colour. It uses EXPECT because a failing ASSERT cannot leave a function that returns a
    // value.
    const auto colourAt = [&](int rescued) {
        EXPECT_TRUE(party.RunUntil([&] { return party.Rescued() == rescued; }));
        party.RunFor(1s);
        EXPECT_EQ(party.Text("NumRescued"), std::to_string(rescued));
        return party.Get<UiText>("NumRescued").color();
    };
    const Color none = colourAt(0);
    EXPECT_EQ(party.Text("NumTotal"), "4");
    const Color near = colourAt(1);
    // One death after the first rescue takes the total from 4 to 3. Two rescues are still enough
    // to win.
    party.Walkers().back()->OnCrushed(0);
    const Color enough = colourAt(2);
    // Enough are home for the level to be won, and the line under the counter says so instead of the goal.
    EXPECT_EQ(party.Text("Needed"), "Won! Save the rest");
    EXPECT_THAT(TextProblems(party.Object("Hud")), IsEmpty());
    // Compared by channel and with a margin, so the exact shades are free to change: one rescue
    // has to be greener than none, and the last colour has to be more green than red.
    EXPECT_GT(near.g, none.g + 0.2f);
    EXPECT_GT(enough.g, enough.r + 0.2f);
    EXPECT_EQ(party.Text("NumTotal"), "3");
}

TEST(Hud, TheCounterSaysHowManyRescuedZupletsWinTheLevel)
{
    // The share of four that must come home, rounded up as the level's rule is.
    for (const auto& [keys, says] : {std::pair{"", "2 to win"},
                                     {"ZupletsLevel: {_minimumZupletsRescuedToWin: 0.6}", "3 to win"},
                                     {"ZupletsLevel: {_minimumZupletsRescuedToWin: 1}", "4 to win"}}) {
        // 0.6 of four is 2.4, which makes 3. Rounding to the nearest would ask for 2 and promise a
        // win too early.
        SCOPED_TRACE(keys);
        Hud party(keys);
        party.RunUntilPlaying();
        EXPECT_TRUE(party.IsShown("Needed"));
        EXPECT_EQ(party.Text("Needed"), says);
    }
}

TEST(Hud, RescuesAndLossesThatComeTogetherPlayOneJingleAtATime)
{
    Hud party;
    party.FirstWalker();
    const auto rescued = Content::Load<AudioClip>("sounds/jingles/rescued");
    const auto lost = Content::Load<AudioClip>("sounds/jingles/lose");
    // Counts the channels that are sounding the given clip. The clips are compared by pointer,
    // which works because loading the same path again gives the same clip.
    const auto playing = [](const std::shared_ptr<AudioClip>& jingle) {
        return std::ranges::count_if(Scenes::FindAll<SoundSource>(), [&](const Ref<SoundSource>& channel) {
            return channel->isPlaying() && channel->clip() == jingle;
        });
    };
    ZupletsCounter& counter = party.Get<ZupletsCounter>();
    // Three losses in one frame, and a rescue a moment later.
    for (int i = 0; i < 3; ++i)
        counter.OnZupletDead();
    party.RunFor(0.2s);
    counter.OnZupletRescued(1);
    std::vector<std::string> heard;
    for (int frame = 0; frame < 6 / TestWorld::kFrame; ++frame) {
        const auto losses = playing(lost), rescues = playing(rescued);
        // The sum is checked and not each jingle alone, so three channels with the same loss would
        // fail just as a loss over a rescue would.
        ASSERT_LE(losses + rescues, 1) << "at " << frame * TestWorld::kFrame << " s";
        const std::string now = losses ? "loss" : rescues ? "rescue" : "";
        // Notes only a change from one jingle to the other and skips silence. Another loss after
        // the rescue would add a third entry and fail the test.
        if (!now.empty() && (heard.empty() || heard.back() != now))
            heard.push_back(now);
        party.RunFrame();
    }
    EXPECT_THAT(heard, ElementsAre("loss", "rescue"));
}

TEST(Hud, ZupletsThatComeOutTogetherEachTakeTheirPortraitAlong)
{
    // A second start tube with a walkway of its own, so that two Zuplets come out at once and two
    // portraits have to leave together.
    Hud party(R"(ZupletsLevel: {_spawnMode: Simultaneous}, set: {World: {children: [
        {use: traps/tube_start, name: Second, at: [-6, 0, 4]}, {Walkway: {points: [Second, [4, 0, 4]]}}]}})");
    party.FirstWalker();
    party.RunFor(1.5s);
    // Two of the four are out and the next two wait, with the frame about half full. 3 s later
    // these have left as well and taken their portraits along.
    EXPECT_EQ(party.portraitsWaiting(), 2);
    EXPECT_NEAR(party.Get<UiImage>("NextZuplet/Frame").fillAmount(), 0.5f, 0.2f);
    party.RunFor(3s);
    EXPECT_EQ(party.portraitsWaiting(), 0);
}

TEST(Hud, TheClockPanicsUnderThirtySecondsUntilExtraTimeLiftsIt)
{
    Hud party;
    ZupletPS4& walker = party.FirstWalker();
    party.HolderOf("Door").Tap();
    const UiImage& clock = party.Get<UiImage>("clock");
    // After 0.9 s about 30.1 s are left, which the clock rounds up to 0:31 and still shows in
    // white. 0.2 s later it is at about 29.9 and under the limit.
    party.Get<Timer>("LevelTimer").time = 31;
    party.RunFor(0.9s);
    EXPECT_EQ(party.Get<TimerDigitsUI>().text(), "0:31");
    EXPECT_EQ(clock.color(), Color::White());
    party.RunFor(0.2s);
    EXPECT_NE(clock.color(), Color::White());

    // 15 s more bring the clock from about 29.9 to nearly 45, well above the limit, so the alarm
    // has to stop.
    walker.OnPowerUpAddTime(15);
    party.RunFor(1s);
    EXPECT_EQ(clock.color(), Color::White());
    EXPECT_EQ(party.Text("ExtraTimeLabel/Label/Amount"), "15");
    // The label has to stand on the screen where the walker that earned the time is, and not
    // beside the clock.
    EXPECT_LT(Distance(party.Object("ExtraTimeLabel").position().xy(),
                       Camera::main()->WorldToScreenPoint(walker.indicatorUI->position()).xy()),
              10);
    party.RunFor(2.2s);
    EXPECT_FALSE(Scenes::FindObject("ExtraTimeLabel"));
}

TEST(Hud, AClockThatStepsOneByOneRunsAfterTheTimer)
{
    // With an interval of 0 the display takes a step in every frame, and as plain seconds its text
    // can be read as a number.
    Hud party("set: {TimerUI/TimerUI.changeOneByOne: true, TimerUI/TimerUI.setTimeInterval: 0, "
              "LevelTimer/Timer.format: OnlySecs}");
    party.RunUntilPlaying();
    party.Get<Timer>("LevelTimer").time = 200.9f;
    party.RunFrames(10);
    // Ten frames are ten steps, from 300 down to 290, though the timer itself has jumped to about
    // 200.
    EXPECT_NEAR(std::stoi(party.Get<TimerDigitsUI>().text()), 290, 1);
    party.RunFor(2s);
    // By now the display has caught up. A little over 2 s after 200.9 the timer is just under 199,
    // which is rounded up.
    EXPECT_EQ(party.Get<TimerDigitsUI>().text(), "199");

    party.Get<ExtraTimeUI>().ShowExtraTime(-5, 1);
    EXPECT_EQ(party.Get<ExtraTimeUI>().GetComponent<UiText>()->text(), "-5\"");
}

TEST(Hud, SeedsFillTheirSlotsInTurnOverTheMarksOfTheBestRun)
{
    Hud party;
    // Records an earlier run with two seeds and starts the level again, because the marks of the
    // best run are wanted from the beginning. So the second slot carries the mark and the third
    // does not.
    GameProgression::instance->UpdateLevelStatus(*GameSession::instance->world->worldBase, 0, 100, 2, 2);
    GameSession::instance->StartGame();
    party.RunThroughSceneChange();
    party.HolderOf("Door").Tap();
    EXPECT_EQ(party.Get<UiImage>("Seed2/Empty").sprite(), Content::Load<Sprite>("sprites/hud/seed_best"));
    EXPECT_EQ(party.Get<UiImage>("Seed3/Empty").sprite(), Content::Load<Sprite>("sprites/hud/seed_slot"));

    const SceneObject& figures = party.Object("Particles Camera/Seeds");
    party.playing().SeedRescuedEvent();
    party.RunFor(0.5s);
    party.playing().SeedRescuedEvent();
    // The first seed came 1.7 s ago and shows its figure, the second came 1.2 s ago and does not
    // yet. Half a second later the second has had its 1.7 s too.
    party.RunFor(1.2s);
    EXPECT_TRUE(figures.child(0).activeSelf() && !figures.child(1).activeSelf() && !party.IsShown("Seed1/Empty"));
    party.RunFor(0.5s);
    EXPECT_TRUE(figures.child(1).activeSelf() && !figures.child(2).activeSelf());

    party.Get<SeedsUI>().SetSeedCounterActive(2);
    // Two seeds are in already, and three more bring the counter to 5, which is more than the
    // three slots could show.
    for (int more = 0; more < 3; ++more)
        party.playing().SeedRescuedEvent();
    party.RunFor(2s);
    EXPECT_EQ(party.Text("SeedCounter"), "5");
    EXPECT_TRUE(!figures.child(0).activeSelf() && figures.child(2).activeSelf());
}

TEST(Hud, SeedsFollowASlotThatMovedToAnotherCanvasWhileTheyWereOff)
{
    Hud party;
    party.HolderOf("Door").Tap();
    party.RunFrame();
    SceneObject& seeds = party.Object("SeedsUI");
    const Ref<SceneObject> slot = party.Object("SeedsUI/Seed1");
    const SceneObject& figure = party.Object("Particles Camera/Seeds").child(0);
    const Camera& camera = *Camera::main();
    const auto figureOnScreen = [&] { return camera.WorldToScreenPoint(figure.position()).xy(); };
    const Vec2 before = slot->GetComponent<UiRect>()->screenPosition();
    EXPECT_LT(Distance(figureOnScreen(), before), 0.5f);

    // The slot changes its parent while the seeds are off, so nothing can follow the move as it
    // happens. Switching them on again has to find the new place.
    seeds.SetActive(false);
    const Ref<SceneObject> other = SceneObject::Create("Other canvas");
    other->AddComponent<UiCanvas>();
    other->SetPosition(other->position() + Vec3{300, 150, 0});
    // Keeping the local pose lets the slot take on the shift of the new canvas. Keeping its place
    // in the world would leave it where it was on the screen.
    slot->SetParent(other, Keep::LocalPose);
    seeds.SetActive(true);
    party.RunFrame();
    const Vec2 after = slot->GetComponent<UiRect>()->screenPosition();
    // Makes sure that the slot really moved. Otherwise the next check would pass with a figure
    // that had stayed behind.
    EXPECT_GT(Distance(after, before), 50);
    EXPECT_LT(Distance(figureOnScreen(), after), 0.5f);
}

TEST(Hud, ThePropPanelShowsWhatIsCarriedAndThatItWasLost)
{
    Hud party;
    ZupletPS4& walker = party.FirstWalker();
    EXPECT_FALSE(party.IsShown("PropItem/Panel"));
    // The catch is staged: an object named Gift is put under the walker and the event is raised by
    // hand.
    walker.itemCatched = SceneObject::Create("Gift", walker.object());
    walker.onPropCatchedEvent(std::make_shared<PropDef>());
    EXPECT_EQ(party.Get<UiImage>("PropItem/Panel/Prop").sprite(), Content::Load<Sprite>("sprites/ui/icons/gift"));
    // No step here takes the gift away. The mark has to come up by itself as the level runs on.
    EXPECT_TRUE(party.RunUntil([&] { return party.IsShown("PropItem/Panel/Lost"); }));
}

TEST(Hud, TheVirusBarWaitsForTheBannerShrinksWithThePoolAndBlinksAtTheEnd)
{
    Hud party;
    party.HolderOf("Door").Tap();
    ServerVirusEventsManager& event = *ServerInputManager::instance->serverVirusEventsManager;
    // Switched off so that the manager does not change the values that are set by hand below.
    event.SetEnabled(false);
    event.lifeTotalVirusEvent = 18;
    event.lifeVirusEvent = 9;
    event.timerAutoFinishEvent = 15;
    const UiImage& bar = party.Get<UiImage>("VirusBar/Life");
    const Color calm = bar.color();
    party.RunFor(2s);
    // The event has a pool, but no banner has announced it, so the bar must not show yet. With 15
    // s left it must not blink either.
    EXPECT_FALSE(party.IsShown("VirusBar"));
    EXPECT_EQ(bar.color(), calm);

    PushNotifications::instance->ShowPushNotification("IDS_TAP_CONTROLLER");
    // Low enough for the bar to blink. 9 of 18 is half the pool, and the width checked below
    // belongs to that half.
    event.timerAutoFinishEvent = 8;
    party.RunFor(0.9s);
    EXPECT_TRUE(party.IsShown("VirusBar"));
    EXPECT_NEAR(bar.area().width, 335, 2);
    EXPECT_NE(bar.color(), calm);
    // The colour is the calm one again with the same time left, so it is a blink and not a lasting
    // change.
    party.RunFor(0.8s);
    EXPECT_EQ(bar.color(), calm);

    // A total of 0 means that there is no event, and the bar goes within a frame.
    event.lifeTotalVirusEvent = 0;
    party.RunFrame();
    EXPECT_FALSE(party.IsShown("VirusBar"));
}

TEST(PushNotifications, SlidesAwayWhenHiddenUnlessItIsNeededAgainMeanwhile)
{
    TestParty party(Players{2});
    PushNotifications& banner = *PushNotifications::instance;
    EXPECT_FALSE(banner.isShown());
    banner.ShowPushNotification("IDS_INTRO_INFO1");
    party.RunFor(1s);
    banner.HidePushNotification();
    // The banner is still sliding out when it is asked for again. The 2 s that follow give the
    // first hide time to finish, and it must not take the new message with it.
    party.RunFor(0.1s);
    banner.ShowPushNotification("IDS_INTRO_INFO2");
    party.RunFor(2s);
    EXPECT_TRUE(banner.isShown());
    // Compares the key of the text and not its translation, so the language does not matter.
    EXPECT_EQ(banner.GetComponentInChildren<UiText>()->term(), "IDS_INTRO_INFO2");

    banner.HidePushNotification();
    party.RunFor(0.5s);
    EXPECT_FALSE(banner.isShown());
}

TEST(PlayerNotifications, VotersTakeTheFirstFreeSlotAndGiveItUpAfterFading)
{
    Hud party("", 4);
    party.HolderOf("Door").Tap();
    // Sends one player's wish to fast forward, or its withdrawal, and waits for the notice to fade
    // in or out.
    const auto vote = [&](int player, bool status) {
        party.phone(player).Send(kFastForward, {{"status", status}});
        party.RunFor(0.8s);
    };
    vote(2, true);
    vote(0, true);
    // A repeated vote must not take a second slot. Slots go by the order of voting: player 2 voted
    // first and has the first one.
    vote(0, true);
    EXPECT_EQ(party.NoticeOf(2).object().parent()->name(), "Slot1");
    EXPECT_EQ(party.NoticeOf(0).object().parent()->name(), "Slot2");
    EXPECT_EQ(party.NoticeOf(0).fadeUI->GetAlpha(), 1);
    EXPECT_EQ(party.NoticeOf(1).fadeUI->GetAlpha(), 0);

    vote(2, false);
    EXPECT_EQ(party.NoticeOf(2).fadeUI->GetAlpha(), 0);
    // The first slot is free again, so the new voter gets it and not the third.
    vote(1, true);
    EXPECT_EQ(party.NoticeOf(1).object().parent()->name(), "Slot1");
}

TEST(PlayerNotifications, ALostConnectionShowsUntilShortlyAfterThePlayerIsBack)
{
    Hud party("", 3);
    party.HolderOf("Door").Tap();
    // The reference is taken while the phone is connected and is used all through the break.
    const PlayerNotification& notice = party.NoticeOf(1);
    party.phone(1).Leave();
    party.RunFor(4s);
    // After 4 s the error is still fully visible: it waits for the player and does not fade by
    // itself.
    EXPECT_EQ(notice.fadeUI->GetAlpha(), 1);
    EXPECT_TRUE(notice.object().Find("Status/Error")->activeInHierarchy());

    party.phone(1).Join();
    party.RunFor(1s);
    EXPECT_EQ(notice.fadeUI->GetAlpha(), 1);
    EXPECT_TRUE(notice.object().Find("Status/Ok")->activeInHierarchy());
    EXPECT_TRUE(party.RunUntil([&] { return notice.fadeUI->GetAlpha() == 0; }, 6s));
}

TEST(PlayerIndicators, APhoneShowsAndHidesOnlyItsOwnBadge)
{
    Hud party("ZupletsLevel: {_countDown: true}");
    party.RunUntilPlaying();
    const Holder holder = party.HolderOf("Door");
    // The last round shows that a badge which has been hidden can be brought up again. The wait in
    // each round is long enough for it to fade.
    for (const bool status : {true, false, true}) {
        holder.phone.Send(kShowMyTraps, {{"controlID", holder.control}, {"status", status}});
        party.RunFor(0.6s);
        EXPECT_EQ(party.Get<Trap>("Door").playerIndicator->isShown(), status);
        EXPECT_FALSE(party.Get<Trap>("Bridge").playerIndicator->isShown());
    }
}

TEST(PlayerIndicators, ABadgeStandsJustOverItsTrapAsDrawnNotAtItsAnchorsHeight)
{
    Hud party;
    for (const char* name : {"Door", "Bridge"}) {
        SCOPED_TRACE(name);
        const Trap& trap = party.Get<Trap>(name);
        // Starts below anything in the level, so the first mesh sets it. The result is the highest
        // point of what is drawn of the trap.
        float top = -1e9f;
        for (const Ref<MeshRenderer>& renderer : trap.object().GetComponentsInChildren<MeshRenderer>())
            top = std::max(top, renderer->bounds().max.y);
        const UIWorldPositionUpdater& follower = *trap.playerIndicator->uiWorldPositionUpdater;
        const Vec3 anchor = trap.playerIndicatorPosition->position();
        const Vec3 shown = follower.transformPosToCopy->position() + follower.offset;
        // At least 0.25 over the top, and at least 1.1 over the base or the top, whichever is
        // lower. With the base at 0, a trap 2 high has its badge at 2.25 and one 0.1 high has it
        // at 1.1.
        EXPECT_NEAR(shown.y, std::max(top + 0.25f, std::min(trap.object().position().y, top) + 1.1f), 1e-3f);
        EXPECT_NEAR(shown.x, anchor.x, 1e-4f);
        EXPECT_NEAR(shown.z, anchor.z, 1e-4f);
    }
    // The bridge is a low trap, which its authored anchor overshoots.
    const Trap& bridge = party.Get<Trap>("Bridge");
    // Comes down to an offset below -0.5: here the follower has to lower the badge and not lift
    // it.
    EXPECT_LT(bridge.playerIndicatorPosition->position().y + bridge.playerIndicator->uiWorldPositionUpdater->offset.y,
              bridge.playerIndicatorPosition->position().y - 0.5f);
}

// A spring's landing mark stands far off and high, where it throws: its badge stays over the plunger.
TEST(PlayerIndicators, ABadgeIsLiftedOnlyByWhatIsDrawnUnderIt)
{
    TestParty party(Players{3});
    party.StartLevel("move_3");
    for (const char* name : {"LowSpring", "HighSpring"}) {
        SCOPED_TRACE(name);
        const SceneObject& spring = party.Object(name);
        const Trap& trap = *spring.GetComponentInChildren<Trap>();
        const UIWorldPositionUpdater& follower = *trap.playerIndicator->uiWorldPositionUpdater;
        const float shown = follower.transformPosToCopy->position().y + follower.offset.y;
        const float ledge = spring.FindDescendant("Ledge")->position().y;
        // Above the plunger but below the ledge it throws to. A badge lifted by everything under
        // the spring's object would end up over the ledge.
        EXPECT_GT(shown, spring.position().y + 0.5f);
        EXPECT_LT(shown, ledge);
    }
}

TEST(PlayerIndicators, APressRightAfterALetGoKeepsTheBadgeUp)
{
    Hud party;
    party.RunUntilPlaying();
    const Holder holder = party.HolderOf("Door");
    for (const bool status : {true, false, true}) {
        holder.phone.Send(kShowMyTraps, {{"controlID", holder.control}, {"status", status}});
        // Too short for a fade to finish, so the second press arrives while the badge is on its
        // way out.
        party.RunFor(0.1s);
    }
    // Long enough for a hide left over from the release to have done its work, if the press had
    // not stopped it.
    party.RunFor(1s);
    EXPECT_TRUE(party.Get<Trap>("Door").playerIndicator->isShown());
}

TEST(PlayerIndicators, ATrapOfTwoPlayersShowsBothAndTheirMarksAndAPadGetsItsHint)
{
    Hud party("ZupletsLevel: {_countDown: true}, set: {Door/Trap._combinedTraps: [Bridge]}");
    const Trap& door = party.Get<Trap>("Door");
    const SceneObject& image = *door.playerIndicator->object().Find("Image");
    // The combined trap's player comes first and the door's own second. The marks on the tag below
    // follow the same order.
    EXPECT_EQ(image.Find("First/Frame")->GetComponent<UiImage>()->color(),
              PlayerColorOf(party.Get<Trap>("Bridge").holder()->playerIndex));
    EXPECT_EQ(image.Find("Second/Frame")->GetComponent<UiImage>()->color(), PlayerColorOf(door.holder()->playerIndex));
    EXPECT_FALSE(image.Find("Second/LeftHint")->activeSelf() || image.Find("Second/RightHint")->activeSelf());
    // In play its tag carries both players' marks, in the badge's order.
    party.RunUntilPlaying();
    ASSERT_TRUE(party.RunUntil([&] { return door.playerIndicator->isTagShown(); }, 3s));
    const SceneObject& tag = *door.playerIndicator->object().Find("Tag");
    const auto discOf = [&](const char* mark) {
        return tag.Find(mark)->Find("Disc")->GetComponent<UiImage>()->color();
    };
    EXPECT_EQ(discOf("Mark1"), PlayerColorOf(party.Get<Trap>("Bridge").holder()->playerIndex));
    EXPECT_EQ(discOf("Mark2"), PlayerColorOf(door.holder()->playerIndex));

    const auto pad = std::make_shared<KeyPadDeviceConnection>(0, 0, std::make_shared<Joystick>("Pad", 0), nullptr);
    pad->AddRole({0, WidgetType::Tap});
    pad->AddRole({1, WidgetType::Tap});
    // The same pad holds both places, so the players' colours cannot tell its two controls apart
    // and the hints have to: right on the first, left on the second.
    door.playerIndicator->SetPlayerProfiles({pad, pad});
    EXPECT_TRUE(image.Find("First/RightHint")->activeSelf() && !image.Find("First/LeftHint")->activeSelf());
    EXPECT_TRUE(image.Find("Second/LeftHint")->activeSelf() && !image.Find("Second/RightHint")->activeSelf());
    // A pad has no marks to match, and its badge shows the buttons when asked.
    party.RunFrame();
    EXPECT_FALSE(door.playerIndicator->isTagShown());
}

}  // namespace
