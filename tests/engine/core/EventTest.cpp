/*
 * Checks how Event calls its handlers and what happens when the list changes, first between raises
 * and then from inside one. A probe's count or a string of letters records the calls, so their
 * number and order can be compared. A raise goes through a snapshot of the handlers it began with,
 * and the later tests rest on that.
 */
#include "engine/scene/Probe.h"

namespace {

TEST(Events, AHandlerRunsOncePerSubscription)
{
    TestWorld world(Probe::Registered());
    const Ref<Probe> probe = world.Add("{Probe: {}}")->GetComponent<Probe>();
    Event<int> event;
    event.Unsubscribe(probe, &Probe::Add);
    event.Subscribe(probe, &Probe::Add);
    event.Subscribe(probe, &Probe::Add);
    event(1);
    event.Unsubscribe(probe, &Probe::Add);
    event(10);
    event.UnsubscribeAll(probe.get());
    event(100);
    // Two subscriptions take the 1 twice, the one left takes the 10, and none is left for the 100:
    // 1 + 1 + 10 = 12.
    EXPECT_EQ(probe->count, 12);
}

TEST(Events, HandlersMayUnsubscribeThrowAndDestroy)
{
    TestWorld world(Probe::Registered());
    world.Add("[{name: Leaves, Probe: {}}, {name: Dies, Probe: {}}]");
    Probe& leaves = world.Get<Probe>("Leaves");
    Probe& dies = world.Get<Probe>("Dies");
    auto event = std::make_unique<Event<int>>();
    event->Subscribe([&] {
        event->Unsubscribe(&leaves, &Probe::Add);
        DestroyNow(dies.object());
        // The raise has to finish without the Event object, since its owning pointer is emptied
        // while a handler still runs.
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Subscribe(&dies, [] { ADD_FAILURE() << "its owner is gone"; });
    event->Subscribe(&leaves, &Probe::Add);

    world.ExpectError("broken");
    (*event)(1);
    EXPECT_EQ(leaves.count, 1) << "it was in the snapshot";
}

TEST(Events, AChangeDuringARaiseWaitsForTheNextAndOneOutsideKeepsTheOrder)
{
    std::string heard;
    Event<> event;
    const Callback<> late = [&] { heard += "L"; };
    const Callback<> added = [&] { heard += "A"; };
    bool isFirst = true;
    event.Subscribe([&] {
        heard += "F";
        if (std::exchange(isFirst, false)) {
            event.Unsubscribe(late);
            event.Subscribe(added);
        }
    });
    event.Subscribe(late);
    event();
    EXPECT_EQ(heard, "FL") << "the raise went through the handlers that it began with";
    heard.clear();
    event();
    EXPECT_EQ(heard, "FA");

    // Taken out and put back while no raise holds the handlers: it comes last, once.
    event.Subscribe(late);
    event.Unsubscribe(added);
    event.Subscribe(added);
    heard.clear();
    event();
    EXPECT_EQ(heard, "FLA");
    EXPECT_EQ(event.handlerCount(), 3u);
}

}  // namespace
