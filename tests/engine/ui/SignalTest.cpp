/*
 * Checks the order in which a Signal calls its listeners and what happens when they alter the list
 * or invoke the signal again while being called. Listeners write into a local log or counter that
 * is compared after each Invoke.
 */
#include "engine/ui/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Signal;

TEST(SignalTest, ListenersAreCalledInOrderWithTheArguments) {
    Signal<int, std::string> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    signal.AddListener([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    signal.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(SignalTest, RemovedListenersAreNotCalled) {
    Signal<> signal;
    std::vector<int> calls;
    const auto first = signal.AddListener([&] { calls.push_back(1); });
    signal.AddListener([&] { calls.push_back(2); });
    signal.RemoveListener(first);
    signal.Invoke();
    EXPECT_EQ(calls, std::vector<int>{2});
    signal.RemoveAllListeners();
    signal.Invoke();
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(SignalTest, ListenersMayChangeTheListWhileCalled) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because they capture the ids by reference, and an id is
    // known only once AddListener has returned.
    Signal<>::ListenerId third = 0;
    Signal<>::ListenerId selfId = 0;
    selfId = signal.AddListener([&] {
        calls.push_back("once");
        signal.RemoveListener(selfId);
    });
    signal.AddListener([&] {
        calls.push_back("adder");
        // On the second Invoke this id is already gone, and removing it again changes nothing.
        signal.RemoveListener(third);
        // A listener added during a call waits for the next Invoke, so "added" is missing from the
        // first log. The count limit keeps the list from growing without end.
        if (signal.ListenerCount() < 4) signal.AddListener([&] { calls.push_back("added"); });
    });
    third = signal.AddListener([&] { calls.push_back("removed before its turn"); });

    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "adder"}));
    calls.clear();
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST(SignalTest, ClearingFromInsideACallStopsTheRest) {
    Signal<> signal;
    int later = 0;
    signal.AddListener([&] { signal.RemoveAllListeners(); });
    signal.AddListener([&] { ++later; });
    // The first listener empties the list before the second has its turn; the second Invoke then
    // finds nobody to call.
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(later, 0);
}

TEST(SignalTest, NestedInvokesCallEveryListenerOncePerInvoke) {
    Signal<int> signal;
    std::vector<int> calls;
    signal.AddListener([&](int depth) {
        calls.push_back(depth);
        // Only the outer call nests, otherwise the recursion would not end. The inner Invoke runs
        // to its end first, giving 0, then 1 and 11, and only then the outer 10.
        if (depth == 0) signal.Invoke(1);
    });
    signal.AddListener([&](int depth) { calls.push_back(10 + depth); });
    signal.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

}  // namespace
