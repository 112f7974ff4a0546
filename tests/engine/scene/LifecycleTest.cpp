/*
 * Checks the order in which objects, components, systems and routines are driven through frames,
 * and how hierarchy, cloning and scene changes behave around them. Probes append an entry to a
 * shared journal for each hook that runs, and TakeJournal returns and clears it, so each
 * expectation covers what happened since the previous take. Handlers put into a probe's "on" table
 * let a test act from inside a hook. The hierarchy tests compare world and local poses instead.
 */
#include "engine/scene/Probe.h"

namespace {

class EarlyProbe final : public Probe {
public:
    // Lower values run first, so these go ahead of plain probes whatever their depth in the tree.
    static constexpr int kRunOrder = -1;
};

class Hooks : public testing::Test {
protected:
    void SetUp() override
    {
        // With A inactive, loading runs no hooks, so tests start with an empty journal. C is
        // inactive in its own right and stays silent even once A is activated.
        world.Add("{name: A, active: false, Probe: {}, children: [{name: B, Probe: {}}, {name: C, active: false, "
                  "Probe: {}}]}");
    }

    Probe& probe(std::string_view name) { return world.Get<Probe>(name); }

    void Wake()
    {
        world.Object("A").SetActive(true);
        // A frame of zero length uses up the begin hooks without running a physics step, so later
        // journals start at the frame hooks.
        world.RunFrame(0);
        Probe::TakeJournal();
    }

    TestWorld world{Probe::Registered()};
};

TEST_F(Hooks, RunInTheOrderOfTheFrame)
{
    probe("A").object().SetActive(true);
    // Activating an active object does nothing, hence a single create and activate per probe.
    probe("A").object().SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "A.create A.activate B.create B.activate");
    world.RunFrame(0.04);
    // The 0.04 seconds are worth two physics steps, and each step visits both probes before the
    // next one starts.
    EXPECT_EQ(Probe::TakeJournal(), "A.begin B.begin A.step B.step A.step B.step A.frame B.frame");

    Time::SetScale(0);
    probe("A").SetEnabled(false);
    probe("A").SetEnabled(true);
    world.RunFrame(0.04);
    // At time scale 0 there are no steps, yet frame hooks still run. Re-enabling A repeats neither
    // create nor begin, but puts it behind B in the running order.
    EXPECT_EQ(Probe::TakeJournal(), "A.deactivate A.activate B.frame A.frame");
}

/// Notes the phases that a probe has no hook for.
class Bystander final : public System {
public:
    void BeginFrame() override { probe->Record("input"); }
    // A step that sees any other delta leaves a different word in the journal, which fails the
    // comparison there.
    void StepPhysics() override { probe->Record(Time::delta() == Time::kPhysicsStep ? "simulate" : "wrong delta"); }
    void Animate() override { probe->Record("animate"); }
    void Flush() override { probe->Record("flush"); }
    void Draw() override { probe->Record("draw"); }

    Ref<Probe> probe;
};

class LateProbe final : public Probe {
public:
    void OnLateFrame() override { Record("late"); }

    Routine CoRecord()
    {
        // The single RunFrame of the test resumes this after the frame hooks and before animation;
        // the wait below resumes after drawing.
        co_await NextFrame();
        Record("routine");
        co_await EndOfFrame();
        Record("end");
        Destroy(object());
    }
};

TEST_F(Hooks, InterleaveWithSystemsAndRoutinesAndALongFrameIsCapped)
{
    const Ref<LateProbe> late = SceneObject::Create("L")->AddComponent<LateProbe>();
    // The probe has to be set before the first frame, since every phase of the system goes through
    // it.
    Engine::Get<Bystander>().probe = late;
    late->StartRoutine(late->CoRecord());
    Time::SetMaxDelta(0.03f);
    // Ten seconds are cut to 0.03, enough for one physics step rather than hundreds. The unscaled
    // delta still reports the full 10.
    world.RunFrame(10);
    EXPECT_EQ(Probe::TakeJournal(), "L.create L.activate L.input L.begin L.step L.simulate L.frame L.routine L.animate "
                                    "L.late L.flush L.draw L.end L.deactivate L.destroyed");
    EXPECT_EQ(Time::unscaledDelta(), 10);
}

/// Added as its base, which overrides no part of the frame.
class Outline : public System {
public:
    Ref<Probe> probe;
};

class Sketch final : public Outline {
public:
    void EndFrame() override { probe->Record("end of frame"); }
};

/// Comes to life in another system's part of the frame.
class Latecomer final : public System {
public:
    void Flush() override { probe->Record("latecomer's flush"); }

    Ref<Probe> probe;
};

class Host final : public System {
public:
    void Flush() override
    {
        probe->Record("host's flush");
        // Asking for the system brings it into being while flushing is under way, and it still
        // gets its own flush in this same frame.
        Engine::Get<Latecomer>().probe = probe;
    }

    Ref<Probe> probe;
};

TEST_F(Hooks, ReachSystemsByTheClassThatTheyAre)
{
    const Ref<Probe> watcher = SceneObject::Create("W")->AddComponent<Probe>();
    // The system is registered under its base type, so its end of frame is reached only if
    // overrides are looked up on the actual object's class.
    Engine::Add<Outline>(std::make_unique<Sketch>()).probe = watcher;
    Engine::Get<Host>().probe = watcher;
    world.RunFrame(0);
    EXPECT_EQ(Probe::TakeJournal(), "W.create W.activate W.begin W.frame W.host's flush W.latecomer's flush "
                                    "W.end of frame");
}

TEST_F(Hooks, ARunOrderComesBeforeTheHierarchy)
{
    // E sits below B, which is not active in the hierarchy yet, so nothing is recorded until A is
    // activated.
    SceneObject::Create("E", world.Object("B"))->AddComponent<EarlyProbe>();
    world.Object("A").SetActive(true);
    world.RunFrame(0);
    EXPECT_EQ(Probe::TakeJournal(), "E.create E.activate A.create A.activate B.create B.activate "
                                    "E.begin A.begin B.begin E.frame A.frame B.frame");
}

TEST_F(Hooks, MayActivateAndDeactivate)
{
    // This runs in the middle of A's activation. B is switched off before its turn and so is not
    // even created, while C is created and activated at once, before A's own activate.
    probe("A").on["create"] = [&] {
        world.Object("B").SetActive(false);
        world.Object("C").SetActive(true);
    };
    probe("C").on["activate"] = [&] { world.Object("C").SetActive(false); };
    world.Object("A").SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "A.create C.create C.activate C.deactivate A.activate");

    probe("A").on["frame"] = [&] { world.Object("B").SetActive(true); };
    world.RunFrame(0);
    // B is created and activated immediately, but its begin and first frame wait for the next
    // frame.
    EXPECT_EQ(Probe::TakeJournal(), "A.begin A.frame B.create B.activate");
    world.RunFrame(0);
    EXPECT_EQ(Probe::TakeJournal(), "B.begin A.frame B.frame");
}

TEST_F(Hooks, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    Wake();
    const Ref<Probe> child = probe("B");
    probe("A").on["frame"] = [&] { Destroy(world.Object("A")); };
    // The parent's destroyed hook comes before the child's, and the handle to the child still has
    // to work at that point.
    probe("A").on["destroyed"] = [&] { EXPECT_TRUE(child); };
    world.RunFrame(0);
    // B still gets its frame hook after A has asked for destruction. C was never created, so it
    // has no deactivate or destroyed entry.
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.frame A.deactivate B.deactivate A.destroyed B.destroyed");

    // These take over the freed slots.
    for (int i = 0; i < 8; ++i)
        SceneObject::Create("New")->AddComponent<Probe>();
    // A handle must stay empty even when a new probe occupies the old slot, and using it throws
    // instead of reaching the newcomer.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Add(1), EmptyRefError);
}

TEST_F(Hooks, AComponentMayDestroyItsParentAtOnce)
{
    Wake();
    // The calls nest: A's frame destroys B's component, whose deactivate destroys A, the owner of
    // both. B is already deactivated by then, so it is not deactivated twice, and its frame hook
    // for this round is dropped.
    probe("B").on["deactivate"] = [&] { DestroyNow(world.Object("A")); };
    probe("A").on["frame"] = [&] { DestroyNow(probe("B")); };
    world.RunFrames(2);
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.deactivate A.deactivate A.destroyed B.destroyed");
    EXPECT_TRUE(Scenes::FindAll<Probe>(Search::All).empty());
}

TEST_F(Hooks, OneThatThrowsIsLoggedAndTheFrameGoesOn)
{
    Wake();
    world.ExpectError("Probe on \"A\" failed in OnFrame: used an empty reference to a Probe");
    // The peer was not set, so Add throws inside A's hook; B's frame after it shows that the error
    // stays with A.
    probe("A").on["frame"] = [&] { probe("A").peer->Add(1); };
    world.RunFrame(0);
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.frame");
}

TEST_F(Hooks, AHeldSceneRunsNothingUntilItIsAllowed)
{
    Wake();
    // B is a child of A but must outlive it when the next scene replaces the old one.
    world.Object("B").MakePersistent();
    world.WriteContent("scenes/next.yaml", "[{name: N, Probe: {}}]");
    Scenes::onSceneLoaded().Subscribe([&] { probe("N").Record("loaded"); });
    const auto load = Scenes::Load("next");
    load->allowActivation = false;
    world.RunFrame(0);
    // Loading halts at 0.9 while activation is held back, and the old scene keeps running.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.frame");

    load->allowActivation = true;
    world.RunFrame(0);
    world.RunFrame(0);
    // The old scene gets one more round of frame hooks before the swap. N is already active when
    // the loaded event fires, and it begins in the second frame, in which B still runs.
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.frame A.deactivate A.destroyed N.create N.activate N.loaded "
                                    "N.begin B.frame N.frame");
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::active().name(), "next");
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    TestWorld world;
    world.Add("[{name: P, at: [1, 0, 0], rotate: 90, scale: 2}, {name: C, at: [1, 0, -2]}]");
    SceneObject& child = world.Object("C");
    child.SetParent(world.Object("P"));
    // C lies (0, 0, -2) from P; undoing the scale of 2 and the quarter turn gives (1, 0, 0).
    EXPECT_TRUE(IsNear(child.localPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(child.forward(), Vec3::Forward()));
    EXPECT_TRUE(IsNear(child.worldScale(), Vec3::One()));

    world.Object("P").SetPosition({0, 5, 0});
    EXPECT_TRUE(IsNear(child.position(), {0, 5, -2}));
    // An object cannot go under its own child, as that would close a loop.
    EXPECT_THROW(world.Object("P").SetParent(child), std::logic_error);
    child.SetParent({}, Keep::LocalPose);
    EXPECT_TRUE(IsNear(child.position(), {1, 0, 0}));
}

TEST(Hierarchy, AWorldPointComesDownThroughEveryLevel)
{
    TestWorld world;
    // Deeper than the levels that are walked in one go, some turned, some scaled, most neither.
    Ref<SceneObject> level = SceneObject::Create("Top");
    for (int i = 1; i < 40; ++i) {
        level = SceneObject::Create(fmt::format("L{}", i), level);
        level->SetLocalPosition({1, 0, 0.5f});
        if (i % 7 == 0)
            level->SetLocalRotation(Quat::Euler(10, 90, 0));
        if (i % 11 == 0)
            level->SetLocalScale({2, 0.5f, 1});
    }
    level->SetPosition({3, -4, 5});
    EXPECT_TRUE(IsNear(level->position(), {3, -4, 5}));

    // Turned by none, a negative zero comes out positive, as the turn's sums make it.
    const auto child = SceneObject::Create("Child", SceneObject::Create("Plain"));
    child->SetPosition({-0.0f, 1, -0.0f});
    EXPECT_FALSE(std::signbit(child->localPosition().x));
    EXPECT_FALSE(std::signbit(child->localPosition().z));
    // And an infinite one is turned too, which makes no number of it.
    child->SetPosition({std::numeric_limits<float>::infinity(), 1, 0});
    // Turning multiplies infinity by zero, which gives NaN; a shortcut that skipped the turn for
    // an unturned parent would return infinity instead.
    EXPECT_TRUE(std::isnan(child->localPosition().x));
}

TEST(Hierarchy, APointTakenDownFollowsEveryWayALevelIsPosed)
{
    // A level may start or stop moving, turning or scaling by each way that writes a pose; a child put in the world
    // after each change lands where it was put.
    TestWorld world;
    world.Add("[{name: Turned, at: [1, 2, 3], rotate: 90, scale: 2}]");
    const auto top = SceneObject::Create("Top");
    const auto middle = SceneObject::Create("Middle", top);
    SceneObject::Create("Child", middle);
    const Vec3 target{3, -4, 5};
    const auto landsWhereItIsPut = [&](const Ref<SceneObject>& level, const char* step) {
        world.RunFrame(0.02);
        SceneObject& child = level->child(0);
        // The target is the same each time, so a child placed with an outdated view of its
        // parents' poses would land elsewhere.
        child.SetPosition(target);
        EXPECT_TRUE(IsNear(child.position(), target)) << step << ": " << testing::PrintToString(child.position());
    };

    landsWhereItIsPut(middle, "plain");
    middle->SetLocalPosition({1, 0, 0});
    landsWhereItIsPut(middle, "moved");
    middle->SetLocalRotation(Quat::Euler(0, 90, 0));
    landsWhereItIsPut(middle, "turned");
    middle->SetLocalScale({2, 0.5f, 1});
    landsWhereItIsPut(middle, "scaled");
    landsWhereItIsPut(Instantiate(middle, top), "a copy");
    middle->SetLocalPosition({});
    middle->SetLocalRotation(Quat::Identity());
    middle->SetLocalScale(Vec3::One());
    landsWhereItIsPut(middle, "plain again");
    // Keeping the world pose rewrites the local one, so the level that was just made plain is
    // turned and scaled again without a direct setter.
    middle->SetParent(world.Object("Turned"));
    landsWhereItIsPut(middle, "under a turned parent");
    top->SetLocalRotation(Quat::Euler(30, 0, 0));
    middle->SetParent(top);
    landsWhereItIsPut(middle, "back under a turned top");
}

TEST(Cloning, InnerReferencesPointIntoTheCloneAndTheRestIsShared)
{
    TestWorld world(Probe::Registered());
    world.Add(R"(
- name: A
  Probe: {peer: Hidden, links: [{to: .}, {to: Outside}], note: {pitch: 3}, actions: [{target: Hidden, call: Add, with: 2}]}
  children: [{name: Hidden, active: false, Probe: {}}]
- name: Outside)");
    Probe& original = world.Get<Probe>("A");
    const Ref<Probe> copy = Instantiate(Ref<Probe>(original));

    // The inactive child is cloned too, and the peer leads to that clone rather than to the
    // original.
    EXPECT_EQ(&copy->peer->object(), &copy->object().child(0));
    EXPECT_EQ(copy->links[0].to.get(), &copy->object());
    EXPECT_EQ(copy->links[1].to.get(), &world.Object("Outside"));
    EXPECT_EQ(copy->note, original.note);
    // The action's target is remapped like the peer: Add(2) raises the copy's count from 0 to 2
    // and leaves the original's at 0.
    copy->actions.Invoke();
    EXPECT_EQ(copy->peer->count, 2);
    EXPECT_EQ(original.peer->count, 0);
}

TEST(TestWorlds, LeaveNothingForTheNext)
{
    Ref<SceneObject> survivor;
    std::set<float> firstDraws;
    for (int run = 0; run < 2; ++run) {
        TestWorld world(Probe::Registered());
        // Declared outside the loop, the handle outlives the first world, and must be empty in the
        // second although its object was made persistent.
        EXPECT_FALSE(survivor);
        EXPECT_EQ(Probe::TakeJournal(), "");
        EXPECT_EQ(Time::scale(), 1);
        firstDraws.insert(Random::Value());
        survivor = world.Add("{Probe: {}}");
        survivor->MakePersistent();
        Time::SetScale(2);
    }
    // Both runs draw the same first number, so the set holds one value; a generator carried over
    // from the first world would very likely add a second.
    EXPECT_EQ(firstDraws.size(), 1u);
}

}  // namespace
