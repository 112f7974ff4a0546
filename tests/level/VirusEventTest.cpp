/*
 * Plays virus events, in which a virus stops the level and the players have to drain a shared pool
 * of life before the time is up. The lane places one virus beside the walk and offers the steps in
 * order: provoke the event, wait out its lead-in, damage the pool, and check that play goes on
 * with nothing left over. Three tests run for each kind of event and cover success, timeout and
 * restart. The others look at anger, players dropping out, the death of the virus and the feedback
 * on screen.
 */
#include "controllers/ServerInputManager.h"
#include "creatures/states/Dying.h"
#include "creatures/states/Idling.h"
#include "creatures/states/Laughing.h"
#include "creatures/states/Walking.h"
#include "creatures/virus/states/Angry.h"
#include "creatures/virus/states/VirusEventPerformance.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/SceneFader.h"
#include "foundation/time/Timer.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/hud/PlayerNotification.h"
#include "level/hud/PlayerNotifications.h"
#include "level/hud/PushNotifications.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusGlitch.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"
#include "progression/GameSession.h"
#include "support/game/VirusLane.h"

namespace {

// One kind of event with the virus that throws it. The pool is expected to start at lifePerPlayer
// times players.
struct EventCase {
    const char* virus;
    const char* type;
    float lifePerPlayer;
    int players;
};

// GoogleTest finds this by the argument's type and uses it to name the case in its messages, so it
// has to stay in the same namespace as EventCase.
void PrintTo(const EventCase& each, std::ostream* out)
{
    *out << each.virus << "_" << each.type;
}

// The pools come to 3 × 2 = 6 here, 9 × 3 = 27 for the tap and 130 × 4 = 520 for the voxels. Later
// tests use these totals as plain numbers.
const EventCase kShake{"fly", "VirusEventAccel", 3, 2};
const EventCase kTap{"licker", "VirusEventTap", 9, 3};
const EventCase kVoxel{"snot", "VirusEventVoxel", 130, 4};

/// A virus on a path of its own, beside the lane.
class EventLane : public VirusLane {
public:
    explicit EventLane(const EventCase& kind)
        : VirusLane(fmt::format("- {{Walkway: {{points: [[-3, 0, 2], [1, 0, 2]]}}}}\n"
                                "- {{use: viruses/{}, at: [-1, 0, 2], rotate: 90, with: {{event: {}}}}}",
                                kind.virus, kind.type),
                    {.players = kind.players, .spawnTime = 6})
    {}

    ServerVirusEventsManager& manager() const { return Get<ServerVirusEventsManager>(); }
    VirusEventLauncher& launcher() const { return *virus().virusEventLauncher; }
    float secondsLeft() const { return LevelCommon::gameState()->_levelTimer->time; }

    /// Runs up to the start of the lead-in.
    void Provoke()
    {
        RunFor(2s);
        // Reporting a good job directly makes the virus angry enough without waiting for real
        // rescues; the event has to follow within a second.
        playing().onGoodJob(2);
        ASSERT_TRUE(RunUntil([this] { return launcher().IsInVirusEvent(); }, 1s));
    }

    void ProvokeAndWait()
    {
        Provoke();
        // Three seconds take the event past its lead-in and the hand-out to the phones, into the
        // challenge itself.
        RunFor(3s);
    }

    /// As the handlers of the local network's damage messages do it.
    void Damage(float amount) const
    {
        // The pool stops at 0, so a test may deal more damage than is left.
        manager().lifeVirusEvent = std::max(manager().lifeVirusEvent - amount, 0.0f);
        if (manager().actualVirusEvent == VirusEventType::VirusEventVoxel)
            Get<VirusVoxelsEventFeedbackServer>().UpdateHitVoxel();
        // Each hit shuts one eye, and a part of a point counts as a whole hit: an amount of 9.5
        // gives the hits 0 to 9, ten in all. The loop does nothing for the other kinds of event.
        for (float hit = 0; manager().actualVirusEvent == VirusEventType::VirusEventTap && hit < amount; ++hit)
            Get<VirusEyeEventFeedbackServer>().HitEye();
    }

    /// The children of that object that can be seen.
    int CountShown(std::string_view parent) const
    {
        return static_cast<int>(std::ranges::count_if(Object(parent).children(), [](const Ref<SceneObject>& child) {
            // A child can be active and yet squashed flat, as a shut eye is, so its height has to
            // be checked too.
            return child->activeInHierarchy() && child->localScale().y > 0.01f;
        }));
    }

    // Takes a second of play to show that the walker moves and the level's clock runs, then checks
    // that the event has left no trace. Both crowds are counted, whichever kind of event was
    // played.
    void ExpectPlayGoesOn()
    {
        const ZupletPS4& walker = FirstWalker();
        const float x = walker.position().x, seconds = secondsLeft();
        RunFor(1s);
        EXPECT_GT(walker.position().x, x + 1);
        EXPECT_TRUE(walker.animatorWrapper()->IsInState(NameHash("walk")));
        EXPECT_NEAR(secondsLeft(), seconds - 1, 0.05f);

        EXPECT_FALSE(manager().isRunning());
        EXPECT_EQ(manager().lifeTotalVirusEvent, 0);
        EXPECT_FALSE(launcher().IsInVirusEvent());
        EXPECT_FALSE(playing().bFreezeSpawn);
        EXPECT_FALSE(VirusGlitch::IsOn());
        EXPECT_FALSE(PushNotifications::instance->isShown());
        EXPECT_EQ(CountShown("Crowd") + CountShown("Swarm"), 0);
    }
};

class EachEvent : public testing::TestWithParam<EventCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EachEvent, testing::Values(kShake, kTap, kVoxel));

TEST_P(EachEvent, HaltsPlayUntilThePlayersHaveDrainedThePool)
{
    EventLane lane(GetParam());
    // Goes up when a phone is handed the virus and down when it is done with it. It must reach the
    // number of players and come back to 0, which shows that each hand-out is matched by an end.
    int numHolders = 0;
    lane.manager().onVirusPassed.Subscribe([&] { ++numHolders; });
    lane.manager().onVirusFinished.Subscribe([&] { --numHolders; });
    lane.Provoke();
    const Vec3 virusPlace = lane.virus().position();
    // The clock is read as the lead-in starts, so it has to stand still from the first moment. The
    // walker's place is taken only 1.35 seconds later.
    const float secondsLeft = lane.secondsLeft();
    lane.RunFor(1.35s);
    lane.Photograph(fmt::format("{}_lead_in", GetParam().type));
    const Vec3 walkerPlace = lane.FirstWalker().position();

    lane.RunFor(5s);
    const float pool = GetParam().lifePerPlayer * static_cast<float>(GetParam().players);
    EXPECT_EQ(lane.manager().lifeVirusEvent, pool);
    EXPECT_EQ(lane.manager().lifeTotalVirusEvent, pool);
    EXPECT_EQ(numHolders, GetParam().players);
    EXPECT_EQ(lane.secondsLeft(), secondsLeft);
    EXPECT_TRUE(IsNear(lane.FirstWalker().position(), walkerPlace, 0.01f));
    // More than 8 seconds have gone by with a spawn time of 6, so a second walker would be out by
    // now if spawning were not frozen.
    EXPECT_EQ(lane.Walkers().size(), 1u);
    EXPECT_TRUE(VirusGlitch::IsOn());
    EXPECT_TRUE(PushNotifications::instance->isShown());
    lane.Photograph(GetParam().type);

    // A single point left in the pool has to keep the event going; only the last one ends it.
    lane.Damage(pool - 1);
    lane.RunFor(1s);
    EXPECT_TRUE(lane.VirusIs<VirusEventPerformance>()());
    lane.Damage(1);
    lane.RunFor(0.5s);
    EXPECT_EQ(numHolders, 0);
    EXPECT_TRUE(IsNear(lane.virus().position(), virusPlace, 0.4f));
    lane.RunFor(1s);
    // A virus that does not move about goes back to idling, the others to walking.
    EXPECT_TRUE(lane.virus().isStationary() ? lane.VirusIs<Idling>()() : lane.VirusIs<Walking>()());
    EXPECT_TRUE(lane.virus().GetComponentInChildren<MeshRenderer>()->enabled());
    lane.ExpectPlayGoesOn();
}

TEST_P(EachEvent, LosesTheLevelWhenNobodyAnswersInTwentySeconds)
{
    EventLane lane(GetParam());
    lane.Provoke();
    // The lead-in and the hand-out come before the twenty seconds, so the loss has to fall between
    // 22.3 and 22.8 seconds after the start.
    EXPECT_FALSE(lane.RunUntilResult(22.3s));
    ASSERT_TRUE(lane.RunUntilResult(0.5s));
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Failed);
    EXPECT_TRUE(lane.playing().LoseByVirus());

    lane.RunFor(4s);
    EXPECT_TRUE(lane.virus().animatorWrapper()->IsInState(NameHash("Win")));
    // The viewport runs from 0 to 1 in both directions, so 0.5 is the middle: the winning virus
    // has to be in view.
    const Vec3 onScreen = Camera::main()->WorldToViewportPoint(lane.virus().position());
    EXPECT_NEAR(onScreen.x, 0.5f, 0.2f);
    EXPECT_NEAR(onScreen.y, 0.5f, 0.3f);
    lane.Photograph(fmt::format("{}_lost", GetParam().type));
}

TEST_P(EachEvent, ARestartAtAnyMomentLeavesTheNextAttemptClean)
{
    // Counted from the start of the lead-in. The first two lie only 0.23 seconds apart, on either
    // side of the point where the phones begin to get the virus.
    const std::pair<const char*, Duration> kMoments[] = {{"lead-in", 2.3s}, {"hand-out", 2.53s}, {"challenge", 4s}};
    for (const auto& [moment, wait] : kMoments) {
        SCOPED_TRACE(moment);
        EventLane lane(GetParam());
        lane.Provoke();
        lane.RunFor(wait);
        GameSession::instance->StartGame();
        lane.RunThroughSceneChange();
        lane.RunUntilPlaying();
        lane.RunFor(2s);
        lane.ExpectPlayGoesOn();

        lane.playing().onGoodJob(2);
        lane.RunFor(5s);
        // The pool of the second event must be the plain product. Anything carried over from the
        // attempt that was cut off would make it larger, such as 54 instead of 27.
        EXPECT_EQ(lane.manager().lifeVirusEvent, GetParam().lifePerPlayer * static_cast<float>(GetParam().players));
    }
}

TEST(VirusAnger, BuildsWithRescuesAndShowsButThrowsNothingWithoutAnEventType)
{
    EventLane lane({"licker", "None", 0, 2});
    ASSERT_TRUE(lane.RunUntil([&] { return lane.Rescued() == 1; }));
    // The bar has three steps, and one rescue fills the first of them.
    EXPECT_NEAR(lane.launcher().GetAngryBarValue(), 1.0f / 3, 0.01f);
    ASSERT_TRUE(lane.RunUntil(lane.VirusIs<Angry>(), 2.2s));
    EXPECT_NEAR(lane.launcher().GetAngryBarValue(), 2.0f / 3, 0.01f);
    EXPECT_TRUE(lane.RunUntil(lane.VirusIs<Walking>(), 1.5s));

    // Thrown by hand, so that it is the missing event type that stops it and not a lack of anger.
    lane.launcher().ThrowVirusEvent();
    EXPECT_FALSE(lane.launcher().IsInVirusEvent());
    lane.playing().onGoodJob(5);
    // The level of anger stops at 3, which is a full bar, however good the job.
    EXPECT_EQ(lane.launcher().angryLevel, 3);
    ASSERT_TRUE(lane.RunUntilResult());
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Completed);
}

TEST(VirusAnger, AFullBarWaitsWhileAVirusIsStunned)
{
    EventLane lane(kShake);
    lane.RunFor(1s);
    lane.playing().onGoodJob(2);
    lane.virus().StartStunned(2);
    lane.RunFor(1.9s);
    // At 1.9 seconds the stun of 2 is still on and the anger has not been spent. The event has to
    // follow as soon as the virus recovers.
    EXPECT_TRUE(lane.launcher().IsAngry());
    EXPECT_TRUE(lane.RunUntil([&] { return lane.launcher().IsInVirusEvent(); }, 0.5s));
}

TEST(VirusEvent, APlayerWhoDropsOutDuringTheHandOutIsLeftOutAndCountsOnceOnComingBack)
{
    EventLane lane(kTap);
    lane.Provoke();
    ASSERT_TRUE(lane.RunUntil([&] { return lane.manager().lifeVirusEvent == 27; }));
    lane.phone(2).Leave();
    lane.RunFor(0.5s);
    // The share is checked against the number of players who hold one, so that the pool and the
    // list cannot drift apart: two holders make 18.
    EXPECT_EQ(lane.manager().lifeVirusEvent, 9.0f * static_cast<float>(lane.manager().virusesPs4.size()));

    lane.phone(2).Join();
    lane.RunFor(1s);
    // The returning player must appear once in the list. Counted twice, the pool would rise to 36.
    EXPECT_EQ(lane.manager().virusesPs4.size(), 3u);
    EXPECT_EQ(lane.manager().lifeVirusEvent, 27);
}

TEST(VirusEvent, EndsWithTheLevelDuringItsLeadInAndNeverStarts)
{
    EventLane lane(kTap);
    lane.Provoke();
    lane.RunFor(1.8s);
    // The lead-in takes more than 2.3 seconds, so at 1.8 the level ends before any phone has been
    // handed the virus.
    lane.playing().LoseGameEvent(true);
    EXPECT_FALSE(lane.launcher().IsInVirusEvent());
    // A lead-in that went on would start an event, which the finished level ends again within the frame.
    lane.manager().onVirusEventFinishEvent.Subscribe([] { ADD_FAILURE() << "another event has come and gone"; });
    EXPECT_FALSE(lane.RunUntil([&] { return lane.manager().isRunning() || lane.CountShown("Crowd") > 0; }, 3s));
}

TEST(VirusEvent, TheHammerCannotTouchAVirusThatHasJumpedAtTheCamera)
{
    EventLane lane(kShake);
    lane.ProvokeAndWait();
    lane.virus().DieByHammer(lane.FirstWalker());
    // More than the pool of 6, so this ends the event. The virus then has to be walking again,
    // unharmed by the hammer blow it got while at the camera.
    lane.Damage(100);
    lane.RunFor(2s);
    EXPECT_TRUE(lane.VirusIs<Walking>()());
    EXPECT_TRUE(lane.virus().object().FindDescendant("Figure")->activeSelf());
}

TEST(VirusEvent, EndsAsASuccessWhenTheSnotVirusThatThrewItDies)
{
    EventLane lane(kVoxel);
    lane.ProvokeAndWait();
    // Unlike the fly above, the snot virus can be killed during its own event, and the event must
    // not go on without it.
    lane.virus().DieByHammer(lane.FirstWalker());
    lane.RunFor(3.2s);
    EXPECT_EQ(GameSession::instance->numKilledViruses, 1);
    lane.ExpectPlayGoesOn();
}

TEST(VirusEventFeedback, EachPlayersBadgeShowsTheChallengeWhileItLasts)
{
    EventLane lane(kTap);
    const auto countBadges = [&] {
        return std::ranges::count_if(ServerInputManager::instance->players(), [&](const DevicePtr& player) {
            const PlayerNotification& badge = *lane.Get<PlayerNotifications>().BadgeOf(*player);
            // The badge has to be visible and show the virus icon; either alone would not tell the
            // player of the challenge.
            return badge.fadeUI->GetAlpha() > 0 && badge.object().Find("Status/Virus")->activeInHierarchy();
        });
    };
    lane.Provoke();
    // During the lead-in there is nothing to do yet, so no badge may show the challenge.
    EXPECT_EQ(countBadges(), 0);
    lane.RunFor(3s);
    EXPECT_EQ(countBadges(), 3);
    lane.Damage(27);
    lane.RunFor(0.5s);
    for (const auto& badge : lane.Get<PlayerNotifications>().GetComponentsInChildren<PlayerNotification>())
        EXPECT_EQ(badge->fadeUI->GetAlpha(), 0);
}

TEST(VirusEventFeedback, NineEyesOpenForEachPlayerAndEachHitShutsOne)
{
    EventLane lane(kTap);
    lane.ProvokeAndWait();
    EXPECT_EQ(lane.CountShown("Crowd"), 27);
    lane.Damage(9.5f);
    // The eyes take a moment to shut. The ten hits then leave 17 of the 27 open.
    lane.RunFor(0.6s);
    EXPECT_EQ(lane.CountShown("Crowd"), 17);
}

TEST(VirusEventFeedback, TheVoxelsFollowThePool)
{
    EventLane lane(kVoxel);
    lane.ProvokeAndWait();
    EXPECT_EQ(lane.CountShown("Swarm"), 40);
    lane.Damage(260);
    // Half of the 520 is gone, so half of the 40 voxels are left, one for each 13 points. No frame
    // runs in between, because Damage() updates them directly.
    EXPECT_EQ(lane.CountShown("Swarm"), 20);
}

TEST(VirusEventFeedback, TheDimmingPlaneTintsAMaterialPutOnItWhileNothingChanges)
{
    // Between events the plane is given the same clear tint every frame; a new material must still get it.
    EventLane lane(kTap);
    lane.RunFor(0.5s);
    Renderer& plane = *lane.Get<VirusEyeEventFeedbackServer>().object().Find("Plane")->GetComponent<Renderer>();
    const Color clear = Color::Black().WithAlpha(0);
    EXPECT_EQ(plane.sharedMaterial()->GetColor("_TintColor"), clear);
    // A clone, so that the white tint does not touch the material the plane had before. If the
    // tint were written only when it changes, the plane would stay white.
    const std::shared_ptr<Material> other = plane.sharedMaterial()->Clone();
    other->SetColor("_TintColor", Color::White());
    plane.SetMaterial(other);
    lane.RunFor(0.1s);
    EXPECT_EQ(plane.sharedMaterial()->GetColor("_TintColor"), clear);
    lane.ProvokeAndWait();
    // During the challenge the plane has to be visibly tinted, on the new material as well.
    EXPECT_GT(plane.sharedMaterial()->GetColor("_TintColor").a, 0.3f);
    EXPECT_TRUE(plane.enabled());
}
