/*
 * Checks how a view tells its parent that loading is done. The parent stores a continuation, and
 * completion sets allLoaded, clears the field and calls it once. Replacing, clearing or disposing
 * beforehand decides whether anything is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "utils/GameController.h"
#include "utils/GameSprite.h"

using namespace zelvo;

namespace {
// Makes the completion step callable from the tests.
class ChildView : public GameSprite {
public:
    void built() { loadComplete(); }
};
}  // namespace

TEST(GameSprite, LoadCompletionHandshake) {
    auto child = std::make_shared<ChildView>();
    EXPECT_FALSE(child->allLoaded());
    int continued = 0;
    child->returnLoadComplete([&] { ++continued; });
    child->returnLoadComplete([&] { continued += 10; });  // replaces the first
    child->built();
    EXPECT_TRUE(child->allLoaded());
    EXPECT_EQ(continued, 10);
    EXPECT_FALSE(child->returnLoadComplete());

    // A second completion calls nothing: the first cleared the field.
    child->built();
    EXPECT_TRUE(child->allLoaded());
    EXPECT_EQ(continued, 10);

    // Stored after completion: nothing calls it, so a parent must look at allLoaded first.
    child->returnLoadComplete([&] { ++continued; });
    EXPECT_EQ(continued, 10);
}

TEST(GameSprite, ClearedOrDisposedContinuationIsNotCalled) {
    auto cleared = std::make_shared<ChildView>();
    bool called = false;
    cleared->returnLoadComplete([&] { called = true; });
    cleared->returnLoadComplete(nullptr);
    cleared->built();

    auto disposed = std::make_shared<ChildView>();
    disposed->returnLoadComplete([&] { called = true; });
    disposed->dispose();
    // Completing after dispose() must leave the flag untouched.
    disposed->built();
    EXPECT_FALSE(called);
}

// The continuation drops the test's only owning pointer while the view is still inside its
// completion call.
TEST(GameSprite, AContinuationMayDisposeTheView) {
    auto child = std::make_shared<ChildView>();
    std::weak_ptr<ChildView> weak = child;
    child->returnLoadComplete([&] {
        child->dispose();
        child.reset();
    });
    // The temporary from lock() keeps the view alive until this statement ends.
    weak.lock()->built();
    EXPECT_TRUE(weak.expired());
}
