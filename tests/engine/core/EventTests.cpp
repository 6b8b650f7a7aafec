/*
 * Pins down how an event calls its handlers: in the order they were added, even when a handler
 * adds, removes or clears handlers during the call. The handlers write to a local list or counter,
 * which is then compared with the calls expected.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using engine::Event;
using engine::EventHandle;
using testing::ElementsAre;

namespace {

TEST(Event, InvokingWithoutHandlersDoesNothing) {
    Event<int> event;
    EXPECT_TRUE(event.empty());
    event.Invoke(1);
}

TEST(Event, CallsEveryHandlerInOrderUntilRemoved) {
    Event<int> event;
    std::vector<int> calls;
    EventHandle first = event.Add([&](int value) { calls.push_back(value); });
    event.Add([&](int value) { calls.push_back(value * 10); });
    event.Invoke(2);
    event.Remove(first);
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre(2, 20, 30));
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, HandlersMayChangeTheEventWhileItRuns) {
    Event<> event;
    std::vector<char> calls;
    // Declared ahead of the handlers, which capture them by reference and read them only when
    // invoked, after Add has returned and the handle is stored.
    EventHandle selfRemoving;
    EventHandle removedByOther;
    selfRemoving = event.Add([&] {
        calls.push_back('a');
        event.Remove(selfRemoving);
        event.Add([&] { calls.push_back('n'); });
    });
    event.Add([&] {
        calls.push_back('b');
        event.Remove(removedByOther);
    });
    removedByOther = event.Add([&] { calls.push_back('c'); });

    event.Invoke();  // a removes itself and adds n (next time); b removes c before it runs
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre('a', 'b', 'b', 'n'));
}

TEST(Event, ClearDuringInvokeStopsTheRemainingHandlers) {
    Event<> event;
    int calls = 0;
    event.Add([&] {
        ++calls;
        event.Clear();
    });
    event.Add([&] { ++calls; });
    event.Invoke();
    event.Invoke();
    // Only the first handler's first call counts: it empties the event before the second is
    // reached, and the second Invoke finds nobody.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.empty());
}

}  // namespace
