/*
 * Runs the hub with real creatures and checks what must hold while they move: tile bookings,
 * framing, selection, camera, time of day and the first-run intro. Most tests prepare the save in
 * a MenuParty first and open the menu or add the hub afterwards, because the crowd is built from
 * that save. CrowdIsInOrder inspects a single moment; WatchForThreeMinutes repeats it frame by
 * frame and counts late walkers, which shows a crowd that has jammed. The tests read the hub's own
 * fields, so renaming those or changing their meaning breaks them.
 */
#include "MenuParty.h"
#include "creatures/generation/ZupletSkin.h"
#include "engine/animation/Animator.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "frontend/hub/DayNightManager.h"
#include "frontend/hub/DayNightTranches.h"
#include "frontend/hub/HubCamera.h"
#include "frontend/hub/HubScenario.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/hub/grid/TiledNavMesh.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"
#include "level/hud/PushNotifications.h"
#include "progression/GameProgression.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

#include <set>

namespace {

constexpr int kIntroState = 97;

// The loop ends on the size of the save, not on i, so it relies on each reward landing in the save
// that MenuParty::save() returns. The index only varies the creatures: shapes cycle through 0 to 2
// and subtypes through 2 to 5, so a pair comes back after twelve.
void FillSave()
{
    for (int i = 0; std::ssize(MenuParty::save().zuplets) < GameProgression::k_MaxZuplets; ++i)
        GameProgression::instance->RewardNewZuplet(ZupletShape(i % 3), ZupletFamilySubType(2 + i % 4));
}

/// Every booked tile is one that its agent stands on or is about to cross, and nobody stands in anybody.
testing::AssertionResult CrowdIsInOrder(HubZupletsMenu& hub)
{
    // Shared by all agents, so the second claim on a tile fails to insert, whichever agent makes
    // it.
    std::set<const TiledNavMeshTile*> held;
    for (const auto& zuplet : hub._generatedZuplets) {
        const auto agent = zuplet->GetComponent<TiledNavMeshAgent>();
        // An agent with no path still holds the tile it stands on; one under way holds the tiles
        // of its path instead.
        for (const auto* tile : agent->pathTiles().empty() ? TileList{agent->currTile()} : agent->pathTiles())
            if (!held.insert(tile).second || tile->agent() != agent)
                return testing::AssertionFailure() << tile->ToString() << " is held twice";
        for (const auto& other : hub._generatedZuplets)
            if (other != zuplet && Distance(other->position(), zuplet->position()) < 0.3f)
                return testing::AssertionFailure() << "two creatures meet at " << ToString(zuplet->position());
    }
    const TiledNavMesh& grid = *hub.navMesh;
    // Catches what the loop above cannot see: a tile still booked after its agent has moved on. On
    // a 13 by 22 grid with 22 creatures standing still, 264 of the 286 tiles must be free.
    if (int(held.size() + grid.freeTiles().size()) != grid.numRows() * grid.numColumns())
        return testing::AssertionFailure() << "a tile is booked that nobody holds";
    return testing::AssertionSuccess();
}

/// Checks order and framing in every frame, and tells how many were still getting about in the last minute.
std::size_t WatchForThreeMinutes(TestWorld& party, HubZupletsMenu& hub)
{
    std::set<const SceneObject*> lateWalkers;
    // That is 5400 steps of a thirtieth of a second. The loop stops at the first failure, so one
    // fault is not reported again for each later frame; a failure from earlier in the test skips
    // it altogether and the count is 0.
    for (int frame = 0; frame < 180 * 30 && !testing::Test::HasFailure(); ++frame) {
        party.RunFrame(1.0 / 30);
        EXPECT_TRUE(CrowdIsInOrder(hub)) << "in frame " << frame;
        for (const auto& zuplet : hub._generatedZuplets) {
            const Vec3 seenAt = Camera::main()->WorldToViewportPoint(zuplet->position());
            EXPECT_TRUE((Rect{0.02f, 0.05f, 0.96f, 0.9f}.Contains(seenAt.xy()))) << ToString(seenAt);
            // Frames past 3600 are the last minute. A creature counts once, however often it sets
            // off, since the set keeps its address.
            if (frame > 120 * 30 && !zuplet->GetComponent<TiledNavMeshAgent>()->pathTiles().empty())
                lateWalkers.insert(zuplet.get());
        }
    }
    return lateWalkers.size();
}

class HubAtHour : public testing::TestWithParam<int> {};

TEST_P(HubAtHour, AFullCrowdWandersForMinutesWithNoTileHeldTwice)
{
    const int hour = GetParam();
    // The hour doubles as the random seed, so each case has its own crowd movement and can still
    // be repeated.
    MenuParty party(Players{2}, {.seed = std::uint64_t(hour), .localHour = hour});
    FillSave();
    party.OpenMenu();
    auto& hub = party.Get<HubZupletsMenuServer>();
    ASSERT_EQ(hub._generatedZuplets.size(), 22u);
    const auto tranches = Content::Load<DayNightTranches>("settings/day_night");
    EXPECT_EQ(Atmosphere::current().fog.color, tranches->GetTimeTranche(hour).fogColor);
    party.RunFor(3s);

    // Not all 22 need to be walking so late, but fewer than ten would mean that the crowd is
    // seizing up.
    EXPECT_GE(WatchForThreeMinutes(party, hub), 10u);
    Screenshot().Save("hub_" + tranches->GetTimeTranche(hour).name);
}

INSTANTIATE_TEST_SUITE_P(EachTranche, HubAtHour, testing::Values(8, 13, 19, 2));

TEST(Hub, NobodyGetsStuckWhenTheWholeCrowdMayWalkAtOnce)
{
    MenuParty party;
    FillSave();
    // A limit of 25 is above the 22 creatures, so it never holds one back, and whoever fails to
    // walk in the last minute is stuck.
    party.Add("- {use: menu/hub, set: {Grid/TiledNavMesh._maxZupletsWalingAtTheSameTime: 25}}");
    party.RunFor(3s);
    EXPECT_EQ(WatchForThreeMinutes(party, party.Get<HubZupletsMenu>()), 22u);
}

TEST(Hub, TheBandsFollowTheShareOfEachShape)
{
    MenuParty party;
    party.Add("- {use: menu/hub, HubZupletsMenuServer: "
              "{_minMaxZuplets: [4, 50], _minMaxRows: [12, 24], _minMaxColumns: [20, 48]}}");
    party.RunFrames(2);

    // The starters are four squares, a triangle and a sphere.
    auto& grid = party.Get<TiledNavMesh>();
    // The sizes fit a linear step between the limits, rounded up: six creatures are 2/46 of the
    // way from 4 to 50, which gives 12 + 12 * 2/46 = 12.5 rows and 20 + 28 * 2/46 = 21.2 columns.
    ASSERT_EQ(grid.numRows(), 13);
    ASSERT_EQ(grid.numColumns(), 22);
    // The rows lie on both sides of each border, 1 and 2, then 9 and 10, so a border that shifts
    // by a single row fails.
    for (const auto& [row, band] : {std::pair{1, 0}, {2, 1}, {9, 1}, {10, 2}})
        EXPECT_EQ(grid.GetTile(row, 0)->_area, &grid._areas[band]) << "row " << row;
}

TEST(Hub, ADamagedCreatureKeepsItsPlaceAndIsNeitherLentNorReplaced)
{
    MenuParty party;
    party.save().zuplets[1].bodyMaterial = 0;
    // Copied after the damage, so the last check also fails if the hub repairs or drops the
    // creature in the save.
    const auto saved = party.save().zuplets;
    party.OpenSelection();

    auto& hub = party.Get<HubZupletsMenuServer>();
    ASSERT_EQ(hub._skins.size(), saved.size());
    EXPECT_TRUE(hub.IsStandIn(1));
    EXPECT_EQ(hub._skins[2]->ToZupletDNA(), saved[2]);
    // The second seat passes over the damaged creature 1 and gets the next one.
    EXPECT_EQ(party.Seat(1).selectedZuplet, 2);
    EXPECT_EQ(party.save().zuplets, saved);
}

TEST(Hub, PhonesThatBrowseAndLeaveInTheSameFrameNeverShareOrStrandACreature)
{
    MenuParty party(Players{4});
    party.OpenSelection();
    auto& hub = party.Get<HubZupletsMenuServer>();

    RandomStream random(7);
    for (int frame = 0; frame < 200; ++frame) {
        // Uses Send rather than MenuParty::Browse, which runs three frames per press; this way the
        // presses of all phones pile up for the same frame.
        for (TestPhone& phone : party.phones)
            for (int presses = random.Range(0, 3); presses > 0 && phone.isConnected(); --presses)
                phone.Send(msg::kBrowse,
                           {{"playerUID", -1}, {"zupletSelected", -1}, {"bRight", random.Value() < 0.5f}});
        // Leaves right after its own presses were sent, with no frame between, so the host has to
        // deal with both at once.
        if (frame == 100)
            party.phone(3).Leave();
        party.RunFrame();

        // Two devices on one creature give {2, 2} in chosen, while flagged can hold an index only
        // once; a creature still flagged after its player has gone makes flagged the larger one.
        // Either way the sets differ.
        std::multiset<int> chosen, flagged;
        for (const DevicePtr& device : party.input().onlineDevices())
            chosen.insert(device->selectedZuplet);
        for (int i = 0; i < std::ssize(hub._skins); ++i)
            if (hub.IsSelected(i))
                flagged.insert(i);
        ASSERT_EQ(chosen, flagged) << "in frame " << frame;
    }
}

TEST(Hub, TheCameraEndsWhereTheLatestRequestWantsIt)
{
    MenuParty party(Players{0});
    party.OpenMenu();
    party.RunFor(1s);
    Screenshot().Save("hub_waiting");
    auto& camera = party.Get<HubCamera>();
    const Vec3 far = camera.position();

    party.Join("Ann");
    party.RunFor(3s);
    const Vec3 near = camera.position();
    EXPECT_LT(near.length(), far.length() - 2);

    camera.ZoomOut();
    party.RunFor(0.5s);
    // Comes half a second into the move outwards, yet the camera must still arrive at the far end:
    // a move under way is finished before the later request is followed.
    camera.ZoomIn();
    EXPECT_TRUE(party.RunUntil([&] { return Distance(camera.position(), far) < 0.01f; }, 3s));
    party.RunFor(0.5s);
    // Both requests fall into the move back in, and the last of them, ZoomIn, decides where the
    // camera rests.
    camera.ZoomOut();
    camera.ZoomIn();
    party.RunFor(5s);
    EXPECT_TRUE(IsNear(camera.position(), near));
}

TEST(DayNight, BlendsTowardsTheNextTrancheAlsoOverMidnight)
{
    TestWorld world;
    const auto object = world.Add(R"(
- Atmosphere: {}
  DayNightManager:
    lerp: true
    dayNightTranches:
      timeTranches: [{start: 20, fogColor: [1, 0, 0, 1]}, {start: 6, fogColor: [0, 0, 0, 1]}, {start: 12, fogColor: [0.6, 0, 0, 1]}]
)");
    auto& manager = *object->GetComponent<DayNightManager>();
    // The tranches are listed out of order on purpose of the test data, and 20 runs on to 6 over
    // midnight, ten hours. At 16, half of the way from 12 to 20, red is 0.8; at 23, three tenths
    // of the way, it is 0.7; at 3, seven tenths, it is 0.3.
    for (const auto& [hour, red] : {std::pair{6, 0.0f}, {12, 0.6f}, {16, 0.8f}, {23, 0.7f}, {3, 0.3f}}) {
        manager.UpdateTimeTranches(hour);
        manager.RecolorizeFog();
        EXPECT_NEAR(Atmosphere::current().fog.color.r, red, 1e-4f) << "at " << hour;
    }
}

TEST(DayNight, ParticlesAreReplacedOnlyWhenTheTrancheChanges)
{
    MenuParty party;
    party.OpenMenu();
    // The Ref turns false when its object is destroyed, which tells a kept child from a new one in
    // the same place.
    const Ref<SceneObject> atNoon = party.Part("FloorParticles").child(0);
    auto& scenario = party.Get<HubScenario>();
    scenario.simulate = true;
    scenario.simulationHour = 14;
    party.RunFrames(3);
    EXPECT_TRUE(atNoon);

    scenario.simulationHour = 23;
    party.RunFrames(3);
    EXPECT_FALSE(atNoon);
    // The new particles must take the place of the old, not pile up beside them.
    EXPECT_EQ(party.Part("FloorParticles").childCount(), 1);
}

// Walks the intro from state 0 to 4. Shakes move it on from 0, 1 and 3, while 2 passes to 3 by
// itself. The save is marked as played only at the end, at state 4.
TEST(FirstRun, ShakingHatchesTheCrowdOnceAndForAll)
{
    MenuParty party;
    party.save().userStats.firstTimePlaying = true;
    party.OpenMenu();
    auto& hub = party.Get<HubZupletsMenuServer>();
    const auto step = [&] { return party.phone(0).Last(kIntroState).at("state").get<int>(); };
    // Shakes come from the second phone while step() reads the first, so the intro must accept a
    // shake from either. Press also runs three frames.
    const auto shake = [&](float amount) { party.Press(1, msg::kShake, {{"value", amount}}); };
    // The creatures exist from the start but stay inactive until they hatch, so counting the list
    // itself would give six too early.
    const auto hatched = [&] {
        return std::ranges::count_if(hub._generatedZuplets, [](const auto& zuplet) { return zuplet->activeSelf(); });
    };
    EXPECT_EQ(TextProblems(party.Part("FirstZupletsIntro")), std::vector<std::string>{});

    party.RunFor(2s);
    Screenshot().Save("intro_hello");
    EXPECT_FALSE(PushNotifications::instance->isShown());
    party.RunFor(4s);
    EXPECT_TRUE(PushNotifications::instance->isShown());
    EXPECT_EQ(step(), 0);

    shake(0.2f);
    party.RunFor(7s);
    EXPECT_EQ(step(), 1);
    EXPECT_FALSE(PushNotifications::instance->isShown());

    shake(0.2f);
    party.RunFor(2s);
    // The numbers fit a level of 2.5: 1.5 fills 0.6 of the ring, -9 takes nothing away, and 1 more
    // reaches 2.5 exactly, which must not hatch yet. The 0.2 further down goes over it.
    shake(1.5f);
    shake(-9);
    Screenshot().Save("intro_meter");
    EXPECT_FLOAT_EQ(party.Part("Meter/Ring").GetComponent<UiImage>()->fillAmount(), 0.6f);
    shake(1);
    party.RunFor(4s);
    EXPECT_EQ(step(), 1) << "exactly the level is not enough";
    EXPECT_EQ(hatched(), 0);

    shake(0.2f);
    ASSERT_TRUE(party.RunUntil([&] { return hatched() == 6; }, 3s));
    EXPECT_EQ(step(), 2);
    party.RunFor(0.35s);
    Screenshot().Save("intro_hatch");
    ASSERT_TRUE(party.RunUntil([&] { return step() == 3; }, 8s));
    party.RunFor(1s);
    Screenshot().Save("intro_ready");

    // Taken before the shake that ends the intro, so the distance shows that the creature has
    // started to walk.
    const Vec3 wavedFrom = hub._generatedZuplets[0]->position();
    shake(0.2f);
    ASSERT_TRUE(party.RunUntil([&] { return step() == 4; }, 2s));
    EXPECT_FALSE(party.save().userStats.firstTimePlaying);
    EXPECT_TRUE(party.RunUntil([&] { return Distance(hub._generatedZuplets[0]->position(), wavedFrom) > 0.4f; }));
    EXPECT_TRUE(CrowdIsInOrder(hub));
    EXPECT_FALSE(Scenes::FindObject("FirstEgg", Search::All));
}

}  // namespace
