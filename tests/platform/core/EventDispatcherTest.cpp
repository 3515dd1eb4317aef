/*
 * Pins down the rules of event dispatch: the order of listeners, what changes made during a
 * dispatch affect, how events bubble, and what keeps objects alive meanwhile. A dispatch works
 * from the listeners registered when it reaches a node, skips those removed before their turn and
 * leaves added ones for the next event. Bubbling follows bubbleParent from the target upwards
 * along a path fixed at the start. Most tests append to a list of calls, so one comparison checks
 * both who ran and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::ListenerId;

TEST(EventDispatcher, ListenersRunInRegistrationOrderWithData) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> calls;
    d->addEventListener("ping", [&](Event& e) { calls.push_back("a" + std::to_string(*e.dataAs<int>())); });
    d->addEventListener("ping", [&](Event& e) {
        EXPECT_EQ(e.target(), d.get());
        EXPECT_EQ(e.currentTarget(), d.get());
        calls.push_back("b");
    });
    d->addEventListener("other", [&] { calls.push_back("other"); });
    d->dispatchEventWith("ping", false, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b"}));
}

TEST(EventDispatcher, RemovalAndAdditionDuringDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener and captured by reference, because the id is known only
    // after that listener has been registered.
    ListenerId second = 0;
    d->addEventListener("e", [&] {
        calls.push_back("first");
        d->removeEventListener("e", second);  // not yet run: skipped
        d->addEventListener("e", [&] { calls.push_back("late"); });  // hears the next event only
    });
    second = d->addEventListener("e", [&] { calls.push_back("second"); });
    d->dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener adds another "late" in this round too, but that one waits as well, so a
    // single "late" is heard.
    d->dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, RemoveByTypeAllAndHas) {
    auto d = std::make_shared<EventDispatcher>();
    int n = 0;
    auto id = d->addEventListener("a", [&] { ++n; });
    d->addEventListener("b", [&] { ++n; });
    EXPECT_TRUE(d->hasEventListener("a"));
    EXPECT_TRUE(d->removeEventListener(id));
    // The id is already used up, so a second removal finds nothing and returns false.
    EXPECT_FALSE(d->removeEventListener(id));
    EXPECT_FALSE(d->hasEventListener("a"));
    d->addEventListener("b", [&] { ++n; });
    // Removes both listeners of "b" in one call, the earlier one and the one just added.
    d->removeEventListeners("b");
    EXPECT_FALSE(d->hasEventListener("b"));
    d->addEventListener("c", [&] { ++n; });
    d->removeEventListeners();
    d->dispatchEventWith("a");
    d->dispatchEventWith("b");
    d->dispatchEventWith("c");
    EXPECT_EQ(n, 0);
}

namespace {
// A dispatcher with a parent, as display objects have.
struct Node : EventDispatcher {
    // A child owns its parent here, so holding the leaf is enough to keep the whole path alive.
    std::shared_ptr<Node> parent;
    // The next stop of a bubbling event; null at the root ends the path.
    EventDispatcher* bubbleParent() const override { return parent.get(); }
};
}  // namespace

TEST(EventDispatcher, BubblesUpAndStops) {
    auto root = std::make_shared<Node>();
    auto mid = std::make_shared<Node>();
    auto leaf = std::make_shared<Node>();
    mid->parent = root;
    leaf->parent = mid;
    std::vector<std::string> calls;
    root->addEventListener("tap", [&](Event& e) {
        // The target stays the node that dispatched, while currentTarget follows the node whose
        // listeners are running.
        EXPECT_EQ(e.target(), leaf.get());
        EXPECT_EQ(e.currentTarget(), root.get());
        calls.push_back("root");
    });
    mid->addEventListener("tap", [&] { calls.push_back("mid"); });
    leaf->addEventListener("tap", [&] { calls.push_back("leaf"); });
    leaf->dispatchEventWith("tap", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf", "mid", "root"}));

    calls.clear();
    leaf->dispatchEventWith("tap", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf"}));

    calls.clear();
    mid->addEventListener("tap", [&](Event& e) { e.stopPropagation(); });
    mid->addEventListener("tap", [&] { calls.push_back("mid2"); });
    leaf->dispatchEventWith("tap", true);
    // stopPropagation ends the climb but not the current node: mid2, registered after the stopping
    // listener, still runs and root does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf", "mid", "mid2"}));

    calls.clear();
    // The immediate form also silences the later listeners on the same node, so x2 is skipped
    // along with xmid.
    leaf->addEventListener("x", [&](Event& e) { e.stopImmediatePropagation(); calls.push_back("x1"); });
    leaf->addEventListener("x", [&] { calls.push_back("x2"); });
    mid->addEventListener("x", [&] { calls.push_back("xmid"); });
    leaf->dispatchEventWith("x", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"x1"}));
}

// Snapshots and chains are kept on the stack up to a size and in lists above it: the same rules
// on both sides of those sizes.
TEST(EventDispatcher, ManyListenersAndDeepChainsKeepTheRules) {
    for (int listeners : {2, 8, 9, 20}) {
        auto d = std::make_shared<EventDispatcher>();
        std::vector<int> heard;
        // Sized before any registration, since the listeners read it by reference during the
        // dispatch.
        std::vector<ListenerId> ids(listeners);
        for (int i = 0; i < listeners; ++i) {
            ids[i] = d->addEventListener("e", [&, i] {
                heard.push_back(i);
                if (i == 0) d->removeEventListener("e", ids[listeners - 1]);  // the last is skipped
                if (i == 1) d->addEventListener("e", [&] { heard.push_back(-1); });  // next event only
            });
        }
        d->dispatchEventWith("e");
        std::vector<int> expected;
        // The last index is missing because listener 0 removed it: 9 listeners give 0 to 7. With
        // 2, the removed one is listener 1 itself, so nothing is added.
        for (int i = 0; i < listeners - 1; ++i) expected.push_back(i);
        EXPECT_EQ(heard, expected) << listeners << " listeners";
    }
    for (int depth : {31, 32, 33, 80}) {
        std::vector<std::shared_ptr<Node>> chain(depth);
        // chain[0] is the root and each later node has the one before it as parent, so back() is
        // the deepest.
        for (int i = 0; i < depth; ++i) {
            chain[i] = std::make_shared<Node>();
            if (i > 0) chain[i]->parent = chain[i - 1];
        }
        int heard = 0;
        std::shared_ptr<Node> leaf = chain.back();
        for (auto& node : chain) node->addEventListener("tap", [&] { ++heard; });
        // A listener that cuts the chain above it does not redirect the event under way.
        chain[depth / 2]->addEventListener("tap", [&] { chain[depth / 2]->parent.reset(); });
        leaf->dispatchEventWith("tap", true);
        // With depth 32, node 16 lets go of node 15 halfway up, yet all 32 nodes hear the event.
        // The vector still owns every node, so the cut frees none of them.
        EXPECT_EQ(heard, depth) << "a chain of " << depth;
    }
}

TEST(EventDispatcher, ListenerMayDropTheLastReference) {
    auto d = std::make_shared<EventDispatcher>();
    int after = 0;
    // d is the only owner, so the dispatch itself has to keep the dispatcher alive until the
    // second listener has run.
    d->addEventListener("bye", [&] { d.reset(); });
    d->addEventListener("bye", [&] { ++after; });
    d->dispatchEventWith("bye");  // must not touch freed memory (ASan run)
    EXPECT_EQ(after, 1);
    EXPECT_EQ(d, nullptr);
}
