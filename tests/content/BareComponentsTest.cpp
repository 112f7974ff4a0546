/*
 * Creates each registered component with no fields set, in a process of its own, and lets it run,
 * calls its operations and destroys it. The world is first brought to a bare menu scene, which
 * each death test's child then starts from.
 */
#include "engine/data/Registry.h"
#include "support/TestWorld.h"

namespace {

void CallEveryOperation(Component& component)
{
    // A type lists its own operations, so the walk up the bases is needed to reach the inherited
    // ones.
    for (const TypeInfo* type = component.typeInfo(); type; type = type->base)
        for (const OperationInfo& operation : type->operations)
            Guarded(&component, "an operation", [&] { component.CallOperation(operation.name); });
}

/// An empty reference costs a log line, but an empty asset or a division by an empty list's size would end the host.
TEST(BareComponentsDeathTest, NoneCrashesWhenItsDesignerHasSetNothing)
{
    TestWorld world;
    world.WriteContent("scenes/ZupletsMenu.yaml", "[{Camera: {}}]");
    world.Load("boot");
    ASSERT_TRUE(world.RunUntil([] { return Scenes::active().name() == "ZupletsMenu"; }));

    const auto liveAndDie = [&](const TypeInfo& type) {
        Log::SetSink([](LogLevel, std::string_view) {});
        const Ref<SceneObject> parent = SceneObject::Create("Parent");
        const Ref<Component> component = SceneObject::Create("Bare", parent)->AddComponent(type);
        world.RunFrames(5);
        // The component may have destroyed itself during those frames.
        if (component)
            CallEveryOperation(*component);
        world.RunFrames(5);
        DestroyNow(parent);
        world.RunFrame();
        // Leaves at once with the code that EXPECT_EXIT wants, without running static destructors.
        // A crash earlier gives another status.
        std::_Exit(0);
    };
    for (const TypeInfo* type : Engine::registry().all())
        if (type->construct && dynamic_cast<Component*>(type->Create().get()))
            EXPECT_EXIT(liveAndDie(*type), testing::ExitedWithCode(0), "") << type->name;
}

}  // namespace
