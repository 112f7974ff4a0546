/*
 * Plays levels with simulated players and checks what the camera shows: whether walkers and traps
 * stay framed, where the opening and closing shots go, and when extents and unfollow volumes make
 * the rail camera take up or drop an object. Filmed writes a level from a fixture and some extra
 * YAML keys and starts it. A test then advances the game by frames, by seconds or until a
 * condition holds, and asks the rail or the main camera for the outcome. The ScreenEffects tests
 * need no players and run single components in a bare TestWorld.
 */
#include "support/game/Framing.h"
#include "support/game/Solution.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "level/camera/CameraShotsInfo.h"
#include "level/camera/CameraTraveling.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/OnAreaEnterExtent.h"
#include "level/camera/PostProcessFader.h"
#include "level/camera/RailCamera.h"
#include "level/camera/Shake.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerPhoto.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "traps/Trap.h"
#include "traps/volumes/TubeExit.h"

namespace {

/// A level made from a fixture by more keys.
class Filmed : public TestParty {
public:
    explicit Filmed(std::string_view fixture, std::string_view keys = "") : TestParty(Players{3})
    {
        // The keys go in as an argument, so their braces stay single; only the braces of the
        // format string itself are doubled. A YAML flow mapping may end in a comma, so a level
        // without extra keys is valid too.
        WriteContent("filmed.yaml", fmt::format("{{use: fixtures/{}, {}}}", fixture, keys));
        StartLevel("filmed");
    }

    RailCamera& rail() const { return Get<RailCamera>(); }
    // Gives a condition for RunUntil, which looks the object up and asks the rail anew at every
    // call. It holds a pointer to this party, which must outlive it.
    std::function<bool()> Follows(std::string name, bool wanted = true) const
    {
        return [this, name, wanted] { return rail().IsFollowing(Object(name)) == wanted; };
    }
};

/// Watches every extent of a level that is playing, and notes each that the camera frames for longer than a moment
/// while no Zuplet is in it and none has just been rescued there.
class ExtentWatch : public Tracked {
public:
    // The extents are collected once, here, so the level has to be started before the watch is
    // made. Those with doNotRemove keep their objects framed by design and are left out. The watch
    // refers to the party and must not outlive it.
    explicit ExtentWatch(TestParty& watched) : party(watched)
    {
        for (const auto& extent : Scenes::FindAll<OnAreaEnterExtent>())
            if (!extent->doNotRemove)
                areas.push_back({extent, extent->GetComponent<SphereCollider>()});
        party.playing().onZupletRescuedEvent.Subscribe(this, [this](int, ZupletPS4& zuplet) {
            rescues.push_back({Time::now(), zuplet.position()});
        });
    }

    // Has to be called once a frame, because it adds up the frame times.
    void Look()
    {
        // A body reaches this far past the volume's edge while it still touches it, and a moment covers the step in
        // which the exit is told.
        constexpr float kReach = 0.75f, kMoment = 0.25f;
        const RailCamera& rail = party.Get<RailCamera>();
        const auto walkers = party.Walkers();
        for (Area& area : areas) {
            const Vec3 centre = area.reach->object().TransformPoint(area.reach->center());
            const float radius = area.reach->radius() + kReach;
            const auto isIn = [&](Vec3 place) { return Distance(place, centre) < radius; };
            const bool isFramed = std::ranges::any_of(area.extent->objectsToFollow,
                                                      [&](const auto& end) { return rail.IsFollowing(end); });
            // An area has a reason to be framed while a walker is inside it, or for delayTime and
            // a moment longer after a rescue inside it. A rescue elsewhere does not count.
            const bool isJustified =
                std::ranges::any_of(walkers, [&](const auto& zuplet) { return isIn(zuplet->position()); }) ||
                std::ranges::any_of(rescues, [&](const Rescue& rescue) {
                    return Time::now() - rescue.time < OnAreaEnterExtent::delayTime + kMoment && isIn(rescue.place);
                });
            // One justified frame sets the sum back to 0, so only an unbroken idle stretch of more
            // than 0.25 s is a fault. Three stretches of 0.1 s with a walker passing in between
            // are none.
            area.idle = isFramed && !isJustified ? area.idle + Time::delta() : 0;
            if (area.idle > kMoment)
                faults.emplace(area.extent->object().name(),
                               fmt::format("framed with nobody in it, {:.1f} s into play", Time::now() - start));
        }
    }

    // What was wrong, by the name of the extent's object. Empty when nothing was.
    std::map<std::string, std::string> faults;

private:
    struct Area {
        Ref<OnAreaEnterExtent> extent;
        Ref<SphereCollider> reach;
        float idle = 0;  // seconds framed without a reason
    };
    struct Rescue {
        double time;
        Vec3 place;
    };

    TestParty& party;
    const double start = Time::now();
    std::vector<Area> areas;
    std::vector<Rescue> rescues;
};

// The level must be in play already: before that the loop would not run at all, and the check
// would pass without having looked. A failed ASSERT leaves only this function, so the caller still
// goes on to its next line.
void ExpectWellFramedToTheEnd(TestParty& party)
{
    while (party.playing().isActiveAndEnabled()) {
        ASSERT_TRUE(IsWellFramed(party));
        party.RunFrames(5);
    }
}

TEST(LevelCamera, KeepsEveryWalkerAndTheTrapsNearItInViewAndLargeEnough)
{
    // The same course comes with the camera plan turned, with the whole world turned and with
    // another spawn time, so that the framing cannot rest on one direction or on one spacing of
    // the walkers.
    const std::pair<const char*, const char*> levels[] = {
        {"course", ""},
        {"course", "set: {CameraRig/CameraPlan.yaw: 30}"},
        {"course", "set: {World.rotate: 180}"},
        {"course", "ZupletsLevel: {_spawnTime: 10}"},
        {"stairs", ""},
    };
    for (const auto& [fixture, keys] : levels) {
        SCOPED_TRACE(fmt::format("{} {}", fixture, keys));
        Filmed party(fixture, keys);
        party.RunUntilPlaying();
        ExpectWellFramedToTheEnd(party);
        // Shows that the walkers really went the course while the framing was checked.
        EXPECT_EQ(party.Rescued(), 4);
    }

    TestParty party("move_1", Players{2});
    Solution::Play(party, {});
    ExpectWellFramedToTheEnd(party);
}

// The rail works its lens out again only when the lens changes. A narrower or a wider one in the middle of play must
// still keep everybody in view, and large enough.
TEST(LevelCamera, FramesAnewWhenItsLensChangesInPlay)
{
    for (const float zoom : {0.75f, 1.3f}) {
        SCOPED_TRACE(zoom);
        Filmed party("course");
        party.RunUntilPlaying();
        party.RunFor(4s);
        // A factor below 1 narrows the view and one above 1 widens it: a field of 40 would become
        // 30 or 52.
        Camera::main()->fieldOfView *= zoom;
        // The camera trails the rail on a spring.
        party.RunFor(1.5s);
        ExpectWellFramedToTheEnd(party);
    }
}

TEST(LevelCamera, TheOpeningShowsEachTrapWithItsPlayersBadgeAndEndsAtTheStartTube)
{
    Filmed party("course");
    const auto traps = Scenes::FindAll<Trap>();
    std::vector<int> framesSeen(traps.size());
    // Runs frame by frame up to the start of play. The rail has to stay off all that time, or it
    // would pull the camera away from the opening travel.
    while (!party.playing().isActiveAndEnabled()) {
        ASSERT_FALSE(party.rail().enabled());
        for (std::size_t i = 0; i < traps.size(); ++i) {
            const PlayerIndicator& badge = *traps[i]->playerIndicator;
            // A hidden badge or a trap out of view is no fault in itself, it just does not count
            // as seen.
            if (!badge.isShown() || !IsInView(traps[i]->position()))
                continue;
            ++framesSeen[i];
            // Over its anchor, at the height of the trap as drawn.
            const Vec3 over = Camera::main()->WorldToScreenPoint(traps[i]->playerIndicatorPosition->position() +
                                                                 badge.uiWorldPositionUpdater->offset);
            ASSERT_LT(Distance(badge.position().xy(), over.xy()), 12);
        }
        party.RunFrame();
    }

    for (std::size_t i = 0; i < traps.size(); ++i) {
        const PlayerIndicator& badge = *traps[i]->playerIndicator;
        // Without this count a badge that never showed would pass, since the check of its place in
        // the loop above would never have run.
        EXPECT_GT(framesSeen[i], 100) << traps[i]->name();
        EXPECT_FALSE(badge.isShown());
        EXPECT_EQ(badge.object().FindDescendant("Frame")->GetComponent<UiImage>()->color(),
                  PlayerColorOf(traps[i]->holder()->playerIndex));
    }
    EXPECT_TRUE(party.rail().enabled());
    EXPECT_TRUE(IsInView(party.Object("Start").position()));
}

TEST(LevelCamera, WithoutACountdownTheTravelRunsToItsEndAndTheRailThenFindsTheWalkers)
{
    Filmed party("course", "ZupletsLevel: {_countDown: false}");
    const ZupletPS4& first = party.FirstWalker();
    EXPECT_FALSE(party.rail().enabled());
    // The exit comes into view while the rail is still off, so it is the travel that has brought
    // the camera there and not the following of walkers.
    EXPECT_TRUE(party.RunUntil([&] { return IsInView(party.Object("Exit").position()); }, 8s));
    EXPECT_FALSE(party.rail().enabled());

    ASSERT_TRUE(party.RunUntil([&] { return party.rail().enabled(); }, 6s));
    // Time for the rail to move from the end of the travel to the walkers.
    party.RunFor(2s);
    EXPECT_TRUE(IsInView(first.position()));
}

TEST(CameraPath, GlidesToItsShotAndHandsOverTwoSecondsLater)
{
    // The level's own travel is kept from starting, so that only the CameraPath moves the camera.
    // The camera of the shot is disabled and serves just as a mark for the pose.
    Filmed party("crossing", "ZupletsLevel: {_countDown: true}, set: {Travel/CameraTraveling.startOnInit: false}, "
                             "children: [{name: Shot, at: [3, 9, -20], Camera: {enabled: false}}, {CameraPath: "
                             "{levelCamera: LevelCamera, _cameraTrans: RailCamera, finalCameraShot: Shot}}]");
    // Late enough for the glide to have arrived, and early enough for the rail not to have been
    // switched on yet.
    party.RunFor(4.5s);
    EXPECT_TRUE(IsNear(party.rail().position(), {3, 9, -20}));
    EXPECT_FALSE(party.rail().enabled());
    party.RunUntilPlaying();
    EXPECT_TRUE(party.rail().enabled());
}

TEST(CameraAuthoring, ShotsAreTakenFromTheRailCameraAndALocatorMarksWhatItWouldLookAt)
{
    Filmed party("crossing", "set: {Travel/CameraTraveling.startOnInit: false}, children: [{at: [1, 2, 3], "
                             "SplineLocator: {cameraTraveling: Travel}, CameraShotsHelper: {cameraShotsInfo: {}}}]");
    party.RunFrames(3);
    const float distance = party.Get<CameraTraveling>().distanceFromSpline;
    // The locator stands where a camera would, and its node lies straight ahead along z. With a
    // distance of 10 the node would be at 1, 2, 13.
    EXPECT_TRUE(IsNear(party.Get<SplineLocator>().node->position(), {1, 2, 3 + distance}));

    CameraShotsInfo& shots = *party.Get<CameraShotsHelper>().cameraShotsInfo;
    // Applied before the references are found, it logs an error and the test goes on.
    shots.ApplyInfo();
    EXPECT_EQ(party.CountLogged("Camera not Found!"), 1);
    // The order counts: the references must be there and the rail moved before its pose is taken
    // as the start shot, and only the last call carries that pose over to the StartShot object.
    shots.FindReferences();
    party.rail().object().SetPosition({4, 5, 6});
    shots.SetCameraGameStartPos();
    shots.ApplyInfo();
    EXPECT_TRUE(IsNear(party.Object("StartShot").position(), {4, 5, 6}));
}

TEST(LevelCamera, AWinMovesToTheExitsShotAndALossGlidesToAZupletInTheDark)
{
    {
        Filmed party("crossing");
        // The tap lets the walkers cross and win. The second party below leaves the bridge alone
        // and so loses.
        party.HolderOf("Bridge").Tap();
        const Camera& shot = *party.Get<TubeExit>().winCamera;
        const Camera& camera = *Camera::main();
        EXPECT_TRUE(party.RunUntil([&] { return Distance(camera.position(), shot.position()) < 0.01f; }));
        EXPECT_NEAR(camera.fieldOfView, shot.fieldOfView, 0.1f);
        ASSERT_TRUE(party.RunUntilResult());
        EXPECT_EQ(Camera::main()->name(), "StageCamera");
    }
    Filmed party("crossing");
    const PostProcess& look = party.Get<PostProcess>("MainCamera");
    // Kept as a number, because a fade can put another profile in place of this one.
    const float vignette = look.profile->vignette.intensity;
    ASSERT_TRUE(party.RunUntilResult());
    party.RunFor(6s);
    // The look is aimed half a unit above the walker's position. The middle of the view is 0.5
    // both ways, and the third value is the depth, so the camera has to stop 9 away.
    const Vec3 seen = Camera::main()->WorldToViewportPoint(party.Walkers().at(0)->position() + Vec3::Up() / 2);
    EXPECT_TRUE(IsNear(seen, {0.5f, 0.5f, 9}, 0.1f));
    EXPECT_GT(look.profile->vignette.intensity, vignette);
}

TEST(LevelCamera, EachSeedsSparksEndOnItsOwnSlotAndEveryFlightHasATrail)
{
    Filmed party("course");
    const std::pair<const char*, const char*> flights[] = {
        {"SeedParticles", "Seed1"}, {"SeedParticles2", "Seed2"}, {"SeedParticles3", "Seed3"}};
    int seeds = 0;
    for (const auto& [sparks, slot] : flights) {
        ++seeds;
        ASSERT_TRUE(party.RunUntil([&] { return GameSession::instance->numRescuedSeeds == seeds; }));
        const Vec3 eye = Camera::main()->position();
        // Time for the sparks to fly to their slot. If the camera moves 0.5 to the right
        // meanwhile, the same 0.5 is added to where they ended.
        party.RunFor(1.5s);
        // It aims at where the slot was, so allow for how the camera has moved since.
        const Vec3 end = party.Object(sparks).position() + (Camera::main()->position() - eye);
        EXPECT_LT(Distance(Camera::main()->WorldToScreenPoint(end).xy(), party.Get<UiRect>(slot).screenPosition()), 25)
            << slot;
    }

    const TrailRenderer& trail = party.Get<TrailRenderer>("TimeParticles");
    const float authored = trail.time;
    // The second flight matters most: the first leaves the trail's time at 0, so the effect has to
    // set the authored value again, or later flights would have no trail.
    for (int flight = 0; flight < 2; ++flight) {
        party.Get<LevelCamera>().TimeCameraEffect({});
        party.RunFor(0.4s);
        EXPECT_EQ(trail.time, authored);
        party.RunFor(0.5s);
        EXPECT_EQ(trail.time, 0);
    }
}

TEST(CameraExtents, FollowTheirObjectsForAsLongAsTheirKindSays)
{
    // Passing and Lasting fill the same place and differ only in doNotRemove, so one walker tests
    // both. Near and Far do the same for what is in the camera's view and what is not. The long
    // spawn time keeps the next walker from entering Passing while the test waits for A to be
    // dropped.
    Filmed party("crossing", R"(set: {World: {children: [
        {name: Passing, at: [-3, 0, 0], layer: Volume, BoxCollider: {trigger: true}, OnAreaEnterExtent: {objectsToFollow: [A]}},
        {name: Lasting, at: [-3, 0, 0], layer: Volume, BoxCollider: {trigger: true},
         OnAreaEnterExtent: {objectsToFollow: [B], doNotRemove: true}},
        {name: AtExit, at: [6, 0, 0], layer: Volume, BoxCollider: {trigger: true, size: 6}, OnAreaEnterExtent: {objectsToFollow: [C]}},
        {name: A}, {name: B}, {name: C},
        {name: Near, at: [0, 1, 0], OnVisibleFromCameraExtent: {railCamera: RailCamera}},
        {name: Far, at: [80, 0, 0], OnVisibleFromCameraExtent: {railCamera: RailCamera}}]}},
        ZupletsLevel: {_spawnTime: 20})");
    party.HolderOf("Bridge").Tap();
    ASSERT_TRUE(party.RunUntil(party.Follows("A")));
    EXPECT_TRUE(party.RunUntil(party.Follows("A", false), 2s));
    EXPECT_TRUE(party.Follows("B")());

    ASSERT_TRUE(party.RunUntil([&] { return party.Rescued() == 1; }));
    // Still followed 2.8 s after the rescue and dropped within the next 0.4 s, which puts the
    // delay between 2.8 and 3.2 s.
    party.RunFor(2.8s);
    EXPECT_TRUE(party.Follows("C")());
    EXPECT_TRUE(party.RunUntil(party.Follows("C", false), 0.4s));
    party.RunFor(3s);
    EXPECT_TRUE(party.Follows("Near")());
    EXPECT_FALSE(party.Follows("Far")());

    EXPECT_TRUE(party.Follows("Extent")());
    // The 60 s are only a limit. What is tested is that the third rescue is the one that lets go.
    ASSERT_TRUE(party.RunUntil(party.Follows("Extent", false), 60s));
    EXPECT_EQ(party.Rescued(), 3);
}

// A pipe or the teleport switches a Zuplet's body off and on again elsewhere, which no volume hears as an exit; cabins
// move it with its body on, and a death takes it away for good. The traps it left behind drop out of the picture all
// the same. Left to itself, cold_3 loses its Zuplets in the gap and to the licker.
TEST(CameraExtents, LetGoOfATrapOnceEveryZupletHasLeftItByWhateverWay)
{
    const std::pair<const char*, bool> plays[] = {
        {"cold_3", true}, {"still_1", true}, {"still_2", true}, {"cold_3", false}};
    for (const auto& [level, isSolved] : plays) {
        SCOPED_TRACE(fmt::format("{}{}", level, isSolved ? "" : " unplayed"));
        TestParty party(level, Players{4});
        // Made before the solution is played, so that it hears of every rescue.
        ExtentWatch watch(party);
        if (isSolved)
            Solution::Play(party, {});
        ASSERT_TRUE(party.RunUntil(
            [&] {
                // The condition doubles as the hook that lets the watch look again while the level
                // runs.
                watch.Look();
                return !party.playing().isActiveAndEnabled();
            },
            400s));
        // Compared with an empty map instead of asking whether it is empty, so that a failure
        // prints the faults.
        EXPECT_EQ(watch.faults, decltype(watch.faults)());
        // Makes sure that the unplayed level really went through the deaths it is there for.
        if (!isSolved)
            EXPECT_GT(party.Dead(), 0);
    }
}

TEST(CameraExtents, OverlappingUnfollowVolumesLetGoOfAZupletOnceAndUntilItLeavesBoth)
{
    Filmed party("crossing", R"(set: {World: {children: [
        {name: Blind, UnfollowCharacterTriggers: {substituteTemplate: !template level/substitute, substitutesParent: Stand-ins},
         children: [
          {at: [-4, 0, 0], layer: Volume, BoxCollider: {trigger: true}, UnfollowCharacterTrigger: {unfollowCharacterTriggers: ..}},
          {at: [-3, 0, 0], layer: Volume, BoxCollider: {trigger: true}, UnfollowCharacterTrigger: {unfollowCharacterTriggers: ..}},
          {name: Stand-ins}]}]}},
        ZupletsLevel: {_spawnTime: 20})");
    SceneObject& walker = party.FirstWalker().object();
    ASSERT_TRUE(party.RunUntil([&] { return !party.rail().IsFollowing(walker); }));
    ASSERT_TRUE(party.RunUntil([&] { return party.rail().IsFollowing(walker); }));
    // The volumes are centred at -4 and -3. A walker beyond -2.5 has passed both centres, so
    // leaving the first volume alone has not brought it back.
    EXPECT_GT(walker.position().x, -2.5f);
    ASSERT_EQ(party.Object("Stand-ins").childCount(), 1);
    EXPECT_FALSE(party.Object("Stand-ins").child(0).activeSelf());
}

// A pipe switches a Zuplet's body off inside such a volume without an exit, and the Zuplet has to be framed again where
// it comes out. A rescue in there switches it off as well, and it must then stay out of the picture.
TEST(CameraExtents, AnUnfollowVolumeFramesAZupletAgainOnceAPipeTakesItAwayButNotOnceItIsRescued)
{
    for (const bool isAtTheExit : {false, true}) {
        SCOPED_TRACE(isAtTheExit ? "at the exit" : "at the pipe");
        // This text is itself a format string, so its braces are doubled. The one single pair
        // takes the place of the blind volume: 6 puts it around the exit, -3 around the near pipe.
        Filmed party("level", fmt::format(R"(ZupletsLevel: {{_spawnTime: 100}}, set: {{World: {{children: [
            {{use: traps/tube_start, at: [-6, 0, 0]}}, {{use: traps/tube_exit, at: [6, 0, 0]}},
            {{use: traps/pipe, name: Near, at: [-3, 0, 0]}}, {{use: traps/pipe, name: Far, at: [3, 0, 0], rotate: 180}},
            {{Walkway: {{points: [TubeStart, [-4, 0, 0]], branches: [[[4, 0, 0], TubeExit]]}}}},
            {{name: Blind, UnfollowCharacterTriggers: {{substituteTemplate: !template level/substitute, substitutesParent: Stand-ins}},
             children: [{{at: [{}, 0, 0], layer: Volume, BoxCollider: {{trigger: true, size: 2}},
                          UnfollowCharacterTrigger: {{unfollowCharacterTriggers: ..}}}}, {{name: Stand-ins}}]}}]}}}})",
                                          isAtTheExit ? 6 : -3));
        SceneObject& walker = party.FirstWalker().object();
        ASSERT_TRUE(party.RunUntil([&] { return !party.rail().IsFollowing(walker); }));
        // The pipes stand at -3 and 3, so beyond 2 the walker has come out on the far side.
        ASSERT_TRUE(party.RunUntil([&] { return walker.position().x > 2; }));
        if (isAtTheExit)
            ASSERT_TRUE(party.RunUntil([&] { return party.Rescued() == 1; }));
        party.RunFor(0.5s);
        // After the pipe the walker is in play and must be framed again. After the rescue it must
        // stay out, though its body was switched off inside the volume in both cases.
        EXPECT_EQ(party.rail().IsFollowing(walker), !isAtTheExit);
        EXPECT_TRUE(party.RunUntil([&] { return party.Rescued() == 1; }));
    }
}

TEST(ScreenEffects, AFadeBlendsTheVignetteSwitchesTheRestAndYieldsToAnotherProfile)
{
    TestWorld world;
    world.Add("{name: Eye, Camera: {}, PostProcess: {profile: {vignette: {intensity: 0.2}}}, PostProcessFader: {}}");
    auto& look = world.Get<PostProcess>();
    const auto before = look.profile;
    const auto target = std::make_shared<PostProfile>();
    target->vignette.intensity = 0.6f;
    target->grain = 1;

    world.Get<PostProcessFader>().FadeTo(target);
    world.RunFor(0.25s);
    // Halfway from 0.2 to 0.6 is 0.4. The grain has no steps between and has its new value
    // already.
    EXPECT_NEAR(look.profile->vignette.intensity, 0.4f, 0.03f);
    EXPECT_EQ(look.profile->grain, 1);
    world.RunFor(0.3s);
    // At the end the target itself is in place and not a copy with equal values. The profile from
    // before must not have been written to, since others may share it.
    EXPECT_EQ(look.profile, target);
    EXPECT_EQ(before->vignette.intensity, 0.2f);

    world.ExpectError("Someone changed profile");
    world.Get<PostProcessFader>().FadeTo(before);
    // Puts another profile in during the fade. The fader has to report it and leave it there.
    look.profile = target;
    world.RunFor(1s);
    EXPECT_EQ(look.profile, target);
}

TEST(ScreenEffects, TheFogFollowsADollyButNotASlide)
{
    TestWorld world;
    SceneObject& eye = *world.Add(
        "{rotate: [30, 0, 0], Camera: {}, Atmosphere: {fog: {start: 30, end: 100}}, PostProcessCompensator: {}}");
    // Moves 9 sideways, 2 up and 5 back. Only the 5 along the view change the fog, so 30 and 100
    // become 35 and 105. The tilt keeps the view off the world's axes.
    eye.SetPosition(eye.right() * 9 + eye.up() * 2 - eye.forward() * 5);
    world.RunFrame();
    EXPECT_NEAR(Atmosphere::current().fog.start, 35, 0.01f);
    EXPECT_NEAR(Atmosphere::current().fog.end, 105, 0.01f);
}

TEST(ScreenEffects, OnlyAStrongerShakeTakesOverAndTheCameraComesBackToRest)
{
    TestWorld world;
    const SceneObject& eye = *world.Add("{at: [1, 2, 3], Shake: {}}");
    auto& shake = world.Get<Shake>();
    shake.DoShake({0.2f, 0.5f}, 1);
    world.RunFrames(3);
    // Equal strength is not enough to take over. Had this shake of 9 s done so, the camera would
    // still be off its place below.
    shake.DoShake({9, 0.5f}, 1);
    world.RunFor(0.3s);
    EXPECT_EQ(eye.position(), (Vec3{1, 2, 3}));

    shake.DoShake({0.2f, 0.5f}, 1);
    world.RunFrames(3);
    // This one is stronger and replaces the short shake: after 0.5 s the camera still moves, and
    // after 1.1 s it is back.
    shake.DoShake({1, 0.5f}, 2);
    world.RunFor(0.5s);
    EXPECT_NE(eye.position(), (Vec3{1, 2, 3}));
    world.RunFor(0.6s);
    EXPECT_EQ(eye.position(), (Vec3{1, 2, 3}));
}

}  // namespace
