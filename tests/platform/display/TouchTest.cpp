#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Events.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

using namespace platform::display;

namespace {
// Two side-by-side squares A (0..50) and B (100..150) on a 200 x 200 stage, recording the touch
// events each hears as "<phase>" or "none" (an event without a touch of its own).
struct TouchFixture : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<Quad> a = stage->addChild(std::make_shared<Quad>(50, 50));
    std::shared_ptr<Quad> b = stage->addChild(std::make_shared<Quad>(50, 50));
    std::vector<std::string> heardA, heardB;

    void SetUp() override {
        b->x(100);
        listen(a, heardA);
        listen(b, heardB);
    }
    static void listen(const std::shared_ptr<Quad>& q, std::vector<std::string>& log) {
        DisplayObject* self = q.get();
        q->addEventListener(TouchEvent::TOUCH, [self, &log](platform::core::Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            const Touch* t = te.getTouch(self);
            log.push_back(t ? toString(t->phase()) : "none");
        });
    }
};
}  // namespace

TEST_F(TouchFixture, TouchThatBeganOnAEndsOnAEvenOverB) {
    Point lastSeen;
    a->addEventListener(TouchEvent::TOUCH, [&](platform::core::Event& e) {
        if (auto* t = static_cast<TouchEvent&>(e).getTouch(a.get(), TouchPhase::MOVED)) lastSeen = t->getLocation(a.get());
    });
    stage->pointerDown(10, 10, 0, false);
    stage->pointerMove(60, 10, 0, false);
    stage->pointerMove(120, 20, 0, false);
    stage->pointerUp(120, 20, 0, false);
    EXPECT_EQ(heardA, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    EXPECT_TRUE(heardB.empty());
    EXPECT_EQ(lastSeen, (Point{120, 20}));
    EXPECT_EQ(stage->numTouches(), 0);
}

TEST_F(TouchFixture, HoverComesFromTheMouseOnlyAndLeavingSendsOneEvent) {
    stage->pointerMove(10, 10, 0, false);  // a finger that is not down: nothing
    EXPECT_TRUE(heardA.empty());

    stage->pointerMove(10, 10);
    stage->pointerMove(20, 10);
    stage->pointerMove(110, 10);  // leaves A for B
    stage->pointerMove(180, 180);  // leaves B for the bare stage
    EXPECT_EQ(heardA, (std::vector<std::string>{"hover", "hover", "none"}));
    EXPECT_EQ(heardB, (std::vector<std::string>{"hover", "none"}));

    // Press and release with the mouse on B: it sees BEGAN and ENDED, then hovers again on move.
    heardB.clear();
    stage->pointerMove(110, 10);
    stage->pointerDown(110, 10);
    stage->pointerUp(110, 10);
    stage->pointerMove(111, 10);
    EXPECT_EQ(heardB, (std::vector<std::string>{"hover", "began", "ended", "hover"}));
    heardB.clear();
    stage->pointerLeave();
    EXPECT_EQ(heardB, (std::vector<std::string>{"none"}));
}

TEST_F(TouchFixture, AfterAMouseReleaseTheObjectUnderThePointerHearsItWasLeft) {
    // Released on B and moved straight off: B hears that the pointer left.
    stage->pointerDown(110, 10);
    stage->pointerUp(110, 10);
    stage->pointerMove(180, 180);
    EXPECT_EQ(heardB, (std::vector<std::string>{"began", "ended", "none"}));

    // Pressed on A, released over B: A hears the end, and leaving B is B's to hear.
    heardB.clear();
    stage->pointerDown(10, 10);
    stage->pointerMove(120, 10);
    stage->pointerUp(120, 10);
    stage->pointerMove(30, 30);
    EXPECT_EQ(heardA, (std::vector<std::string>{"began", "moved", "ended", "hover"}));
    EXPECT_EQ(heardB, (std::vector<std::string>{"none"}));

    // A finger lifted is gone: nothing hovers after it.
    heardA.clear();
    stage->pointerLeave();
    stage->pointerDown(10, 10, 1, false);
    stage->pointerUp(10, 10, 1, false);
    EXPECT_EQ(stage->numTouches(), 0);
    EXPECT_EQ(heardA, (std::vector<std::string>{"none", "began", "ended"}));
}

TEST_F(TouchFixture, UntouchableSubtreesAreSkippedAndEventsBubble) {
    auto group = stage->addChild(std::make_shared<Sprite>());
    auto cover = group->addChild(std::make_shared<Quad>(200, 200));  // over everything
    int heardAtGroup = 0;
    group->addEventListener(TouchEvent::TOUCH, [&] { ++heardAtGroup; });
    stage->pointerDown(10, 10, 1, false);
    stage->pointerUp(10, 10, 1, false);
    EXPECT_EQ(heardAtGroup, 2);  // bubbled up from the cover
    EXPECT_TRUE(heardA.empty());

    group->touchable(false);
    stage->pointerDown(10, 10, 1, false);
    EXPECT_EQ(heardA, (std::vector<std::string>{"began"}));
}

TEST_F(TouchFixture, StageHearsEveryReleaseFirstAndMultiTouchKeepsTargets) {
    std::vector<std::string> order;
    stage->addEventListener(Stage::POINTER_UP, [&](platform::core::Event& e) {
        order.push_back("stage up at " + std::to_string(static_cast<int>(e.dataAs<Point>()->x)));
    });
    a->addEventListener(TouchEvent::TOUCH, [&](platform::core::Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        if (te.getTouch(a.get(), TouchPhase::ENDED)) order.push_back("a ended");
    });
    stage->pointerDown(10, 10, 1, false);
    stage->pointerDown(110, 10, 2, false);
    stage->pointerMove(120, 10, 2, false);  // A's touch rests meanwhile
    stage->pointerUp(300, 10, 7, false);    // a release nobody began still reaches the stage
    stage->pointerUp(15, 10, 1, false);
    EXPECT_EQ(heardA, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(heardB, (std::vector<std::string>{"began", "moved"}));
    EXPECT_EQ(order, (std::vector<std::string>{"stage up at 300", "stage up at 15", "a ended"}));
}

TEST_F(TouchFixture, TouchOfARemovedTargetGoesOnAndADeadOneIsDropped) {
    stage->pointerDown(10, 10, 0, false);
    a->removeFromParent();
    stage->pointerMove(20, 10, 0, false);
    EXPECT_EQ(heardA, (std::vector<std::string>{"began", "moved"}));

    stage->pointerDown(110, 10, 3, false);
    b->removeFromParent();
    b.reset();  // nothing holds it: the touch must not keep it or reach it
    stage->pointerMove(120, 10, 3, false);
    stage->pointerUp(120, 10, 3, false);
    EXPECT_EQ(heardB, (std::vector<std::string>{"began"}));
}

TEST(StageInput, KeysReachTheStageTreeAndTextTheFocus) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto child = stage->addChild(std::make_shared<Sprite>());
    std::vector<std::string> keys;
    stage->addEventListener(KeyboardEvent::KEY_UP, [&](platform::core::Event& e) {
        keys.push_back("stage " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
    });
    child->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::core::Event& e) {
        keys.push_back("child " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
    });
    stage->keyDown(37);
    stage->keyUp(27);
    EXPECT_EQ(keys, (std::vector<std::string>{"child 37", "stage 27"}));

    std::string text;
    child->addEventListener(TextInputEvent::TEXT_INPUT,
                            [&](platform::core::Event& e) { text += static_cast<TextInputEvent&>(e).text(); });
    stage->textInput("lost");  // no focus yet
    stage->focus(child);
    stage->textInput("\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(text, "\xc3\xa9t\xc3\xa9");

    double wheel = 0;
    child->addEventListener(WheelEvent::MOUSE_WHEEL, [&](platform::core::Event& e) { wheel = static_cast<WheelEvent&>(e).delta(); });
    auto q = child->addChild(std::make_shared<Quad>(10, 10));
    stage->mouseWheel(5, 5, 3);  // hits the quad, bubbles to the child
    EXPECT_EQ(wheel, 3);
    stage->cursor(Cursor::Hand);
    EXPECT_EQ(stage->cursor(), Cursor::Hand);
}
