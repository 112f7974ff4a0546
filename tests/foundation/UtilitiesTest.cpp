/*
 * Tries out the foundation's pool, small scene components and helper functions, mostly one test to
 * each. The usual pattern is to build a few objects from YAML, run a known number of frames, and
 * read the result from the objects themselves. Where a helper acts at once, the check follows
 * without a frame in between, and that difference is part of what is tested.
 */
#include "engine/device/Preferences.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "foundation/SceneObjectPool.h"
#include "foundation/helpers/ExtComponents.h"
#include "foundation/helpers/ExtSceneObject.h"
#include "foundation/helpers/HArray.h"
#include "foundation/helpers/HGeometry.h"
#include "foundation/helpers/HScene.h"
#include "foundation/utilities/LoadScene.h"
#include "foundation/utilities/PointerSensors.h"
#include "foundation/utilities/ScreenManager.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SceneObjectPool, ReusesFreeCopiesGrowsByOneAndTimesThemOut)
{
    TestWorld world;
    const auto parent = world.Add("[{name: Parent}, {name: Model}]");
    SceneObjectPool pool(world.Object("Model"), 2, parent);
    // Each copy is switched on because the pool regards an inactive one as free. With both of the
    // first two in use, the third request makes a third copy.
    for (int i = 0; i < 3; ++i)
        pool.GetItem()->SetActive(true);
    EXPECT_EQ(parent->childCount(), 3);
    parent->child(1).SetActive(false);
    EXPECT_EQ(pool.GetItem(), &parent->child(1));

    // Simulated frames last a sixtieth of a second, so 31 of them come to about 0.517 s, just over
    // the 0.5 s limit. The copy must still be active up to pass 28; the last two passes are left
    // open for rounding.
    for (int frame = 0; frame < 31; ++frame) {
        EXPECT_TRUE(frame > 28 || parent->child(0).activeSelf());
        world.RunFrame();
        pool.UpdateTimers(0.5f);
    }
    EXPECT_FALSE(parent->child(0).activeSelf());
    pool.Clear();
    // The cleared copies are counted only after a frame has run.
    world.RunFrame();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_FALSE(pool.GetItem());

    // The expected error is announced before the constructor that logs it. A pool of no copies can
    // still be asked for an item and gives none.
    world.ExpectError("SceneObjectPool: cannot create a pool of 0 obj.");
    EXPECT_FALSE(SceneObjectPool(world.Object("Model"), 0).GetItem());
}

TEST(Utilities, SmallComponentsDoTheirOneThing)
{
    TestWorld world;
    // The bare ObjectActivator checks that having no props does no harm. Marker is inactive, so
    // its renderer is switched off only if the search includes inactive children.
    world.Add(R"(
- {ObjectActivator: {props: [A, B], index: 1}, children: [{name: A, active: false}, {name: B}]}
- {ObjectActivator: {}}
- {name: Spinner, Rotate: {speed: 30}}
- {DeactivateAllRenderers: {}, children: [{name: Marker, active: false, MeshRenderer: {box: 1}}]}
- {name: Posed, AnimatorPoser: {}}
- {name: Ports, TestPortSetter: {}}
)");
    world.RunFrames(180);
    EXPECT_TRUE(world.Object("A").activeSelf() && !world.Object("B").activeSelf());
    // 180 frames are 3 s, and 30 degrees a second make that a quarter turn, from forward to right.
    EXPECT_TRUE(IsNear(world.Object("Spinner").forward(), Vec3::Right()));
    EXPECT_FALSE(world.Get<Renderer>("Marker").enabled());
    EXPECT_EQ(world.Object("Posed").componentCount(), 0);
    world.Object("Ports").CallOperation("SetAutoPort");
    EXPECT_EQ(Preferences::GetInt("BroadcastPort"), 9);
    world.Object("Ports").CallOperation("SetPort", DataNode::Parse("3"));
    EXPECT_EQ(Preferences::GetInt("BroadcastPort"), 3);
}

TEST(LoadScene, WaitsToBeLetGo)
{
    TestWorld world;
    world.WriteContent("next.yaml", "[]");
    world.Add("[{LoadScene: {_sceneName: next, _waitTime: 1}}]");
    world.RunFor(2s);
    // The one-second wait is long over, yet the component is still fetched from the old scene: the
    // change waits for this call.
    world.Get<LoadScene>().stopWait();
    world.RunFrames(3);
    EXPECT_EQ(Scenes::active().name(), "next");
}

TEST(ScreenManager, SpeaksOncePerChange)
{
    TestWorld world;
    auto& screen = *world.Add("[{ScreenManager: {}}]")->GetComponent<ScreenManager>();
    std::vector<float> widths;
    screen.onScreenResolutionChangedDelegate.Subscribe([&](float width, float) { widths.push_back(width); });
    world.RunFrames(2);
    Screen::SetResolution(2048, 768);
    world.RunFrames(2);
    // A single entry means silence both in the two frames before the change and in the second
    // frame after it.
    EXPECT_THAT(widths, ElementsAre(2048));
    // A factor of 2 by 1 for 2048 by 768 means a base of 1024 by 768.
    EXPECT_EQ(screen.resolutionFactor(), (Vec2{2, 1}));
}

TEST(PointerSensors, TellWhenThePointerIsOverThem)
{
    TestWorld world;
    world.Add(R"(
- {Camera: {}, UiEventSystem: {}}
- {at: [0, 0, 10], BoxCollider: {}, OnMouseOverBool: {}}
- {UiCanvas: {}, children: [{UiRect: {size: 100}, UiImage: {}, RectContains: {}}]}
)");
    // Over first, then away, so that each sensor must also take its answer back. The middle of the
    // screen meets both the box ahead of the camera and the centred image; a tenth of the way in
    // misses both.
    for (const bool isOver : {true, false}) {
        Engine::Get<InputSystem>().SetPointerPosition(Screen::size() * (isOver ? 0.5f : 0.1f));
        world.RunFrames(2);
        EXPECT_EQ(world.Get<RectContains>().bContains, isOver);
        EXPECT_EQ(world.Get<OnMouseOverBool>().isMouseOver, isOver);
        EXPECT_EQ(HUI::IsPointerOverUIObject(), isOver);
    }
}

TEST(HArray, ShufflesIntoEveryOrderWithoutDrawingOnTheGame)
{
    TestWorld world;
    // A copy of the game's stream, taken before the shuffles. If they drew from the game's own
    // stream, the two would give different numbers at the end.
    RandomStream untouched = Random::game();
    std::map<std::string, int> orders;
    for (int i = 0; i < 1200; ++i) {
        std::string letters = "abc";
        HArray::Suffle(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 200, 50) << order;
    EXPECT_EQ(Random::game().Next(), untouched.Next());

    std::string letters = "aBcD";
    HArray::AccumulateAtBeginning(letters, [](char letter) { return letter < 'a'; });
    // Chosen letters keep their order, the rest need not: B swaps with a, then D swaps with a,
    // which leaves c before a.
    EXPECT_EQ(letters, "BDca");
    EXPECT_EQ(HArray::GetRandom(std::vector<int>()), 0);
}

TEST(ExtTransform, FindsBuildsAndStepsThroughTheHierarchy)
{
    TestWorld world;
    HSceneObject::CreateFullHierachyOn({}, "Top/A/Deep/Leaf");
    SceneObject& top = world.Object("Top");
    HSceneObject::CreateFullHierachyOn(top, "Skipped/B/Leaf");
    // This path exists already, so nothing may be added; the count of 2 below covers that too.
    HSceneObject::CreateFullHierachyOn({}, "Top/A");
    ASSERT_EQ(top.childCount(), 2);
    // Two objects are called Leaf; the one under the first child is found.
    EXPECT_EQ(ExtTransform::FindChildRecursively(top, "Leaf")->path(), "Top/A/Deep/Leaf");
    EXPECT_EQ(ExtTransform::GetNextSibling(top.child(0)), &top.child(1));
    EXPECT_FALSE(ExtTransform::GetNextSibling(top.child(1)));

    ExtSceneObject::SetOnlySiblingActive(top.child(1));
    EXPECT_FALSE(top.child(0).activeSelf());
    ExtTransform::DestroyAllChilds(top);
    // Counted without running a frame, so the children must leave the parent at once.
    EXPECT_EQ(top.childCount(), 0);

    EXPECT_FALSE(ExtTransform::MoveTo(top, {3, 0, 0}, 2));
    // Steps of 2 towards 3 go to 2 and then to 4. The second call reports arrival, and the object
    // stays past the target instead of being set on it.
    EXPECT_TRUE(ExtTransform::MoveTo(top, {3, 0, 0}, 2));
    EXPECT_TRUE(IsNear(top.position(), {4, 0, 0}));
}

TEST(HGeometry, FillsTheMiddleCellsFirst)
{
    TestWorld world;
    const auto objects = HArray::CreateArrayOfInstances(SceneObject::Create("Pebble"), 5);
    HGeometry::radialDistribution(objects, {10, 1, 0}, {3, 3}, 1);
    // The first pebble takes the centre cell of the 3 by 3 grid and the next four its side
    // neighbours at distance 1; a corner would be about 1.41 away.
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_NEAR(Distance(objects[i]->position(), {10, 1, 0}), i == 0 ? 0 : 1, 1e-4f);
}

TEST(ExtRigidBody, FreezesAlongADirectionAndFreesOneAxisAtATime)
{
    TestWorld world;
    RigidBody& body = *world.Add("[{RigidBody: {}}]")->GetComponent<RigidBody>();
    // The tiny y counts as zero, so only X is frozen.
    ExtRigidBody::AddConstraintsFromDir(body, {1, 1e-6f, 0});
    EXPECT_EQ(body.freeze(), Freeze::PositionX);
    ExtRigidBody::AddConstraintsFromDir(body, {0, 0, -1});
    EXPECT_EQ(body.freeze(), Freeze::Position);
    ExtRigidBody::RemoveConstraintsFromDir(body, {1, 0, 1});
    // The direction has both x and z, but one call frees X alone.
    EXPECT_EQ(body.freeze(), Freeze::PositionY | Freeze::PositionZ);
}
