/*
 * Checks how long-lived objects come into being and how duplicates are dealt with, for the main
 * system's child services, two kinds of singleton and the slot that creates one from a template.
 * The three small classes below are registered anew in each TestWorld, and Service notes its own
 * waking in a shared list. Duplicates are checked after a further frame has run, not straight
 * after they are added.
 */
#include "engine/data/Registry.h"
#include "foundation/MainSystem.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonSlot.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

class Service final : public Component {
public:
    static inline PerRun<std::vector<std::string>> woken;

    void OnCreate() override
    {
        // Writes "too early" unless MainSystem::instance is already set, so the name check in the
        // test also proves that the instance is there before the services wake.
        woken->push_back(MainSystem::instance ? name() : "too early");
        if (name() == "Parent") {
            const auto late = SceneObject::Create("Late", MainSystem::instance->object());
            // Switched off before it gets its Service, like the services in the test's YAML. The
            // test expects it after Second: a child added while Parent wakes is still reached,
            // behind those already waiting.
            late->SetActive(false);
            late->AddComponent<Service>();
        }
    }
};

class Keeper final : public Singleton<Keeper> {
public:
    int inits = 0;

private:
    void Init() override { ++inits; }
};

class Visitor final : public NonPersistentSingleton<Visitor> {
    void Init() override {}
};

class ServiceSlot final : public SingletonSlot<Service> {};

WorldOptions WithTestClasses()
{
    return {.registerClasses = [](Registry& registry) {
        registry.Add<Service>();
        registry.Add<Keeper>();
        registry.Add<ServiceSlot>();
    }};
}

}  // namespace

TEST(MainSystem, WakesItsServicesInOrderAndOnlyOnce)
{
    TestWorld world(WithTestClasses());
    world.WriteContent("first.yaml", R"(
- MainSystemServer: {}
  children:
    - {name: Parent, active: false, Service: {}}
    - {name: Second, active: false, Service: {}}
)");
    world.Load("first");
    const Ref<MainSystem> root = MainSystem::instance;
    // The second load brings another main system with its own Parent and Second. Three recorded
    // names and one MainSystem equal to root mean that the newcomer went without waking its
    // services.
    world.Load("first");
    world.RunFrame();

    EXPECT_THAT(*Service::woken, testing::ElementsAre("Parent", "Second", "Late"));
    EXPECT_THAT(Scenes::FindAll<MainSystem>(Search::All), testing::ElementsAre(root));
}

TEST(Singleton, IsMadeOnceAndOnlyThePersistentKindOutlivesItsScene)
{
    TestWorld world(WithTestClasses());
    const Ref<Keeper> keeper = Keeper::Get();
    const Ref<Visitor> visitor = Visitor::Get();
    EXPECT_EQ(keeper->name(), "(singleton) Keeper");
    // A second Keeper, placed by hand while the first lives. Its whole object is gone one frame
    // later.
    const Ref<SceneObject> rival = world.Add("[{Keeper: {}}]");
    world.Add("[{name: Stayer, DontDestroy: {}}]");
    world.RunFrame();
    EXPECT_FALSE(rival);

    world.WriteContent("empty.yaml", "[]");
    world.Load("empty");
    EXPECT_EQ(Keeper::Get(), keeper);
    // Still 1 after the rival and a scene change, so Init ran for the surviving Keeper alone and
    // just once.
    EXPECT_EQ(keeper->inits, 1);
    EXPECT_TRUE(Scenes::FindObject("Stayer"));
    EXPECT_FALSE(visitor);
    EXPECT_TRUE(Visitor::Get());
}

TEST(SingletonSlot, LeavesExactlyOneInstance)
{
    TestWorld world(WithTestClasses());
    world.WriteContent("service.yaml", "Service: {}");
    world.WriteContent("slot.yaml", "[{name: Slot, ServiceSlot: {_singleton: !template service}}]");
    world.Load("slot");
    world.RunFrame();
    const Ref<Service> made = Scenes::Find<Service>();
    // The template gives no name, so "Slot" shows that the service carries the name of the object
    // that held the slot.
    EXPECT_EQ(made->name(), "Slot");

    world.Load("slot");
    // Extra competes with the service already made, and the second slot names no template. The
    // older service wins, and no slot is left over.
    world.Add("[{name: Extra, Service: {}}, {ServiceSlot: {}}]");
    world.RunFrame();
    EXPECT_THAT(Scenes::FindAll<Service>(), testing::ElementsAre(made));
    EXPECT_EQ(world.CountLogged("Destroying singleton instance Extra"), 1);
    EXPECT_FALSE(Scenes::Find<ServiceSlot>());
}
