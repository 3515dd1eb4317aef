#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/display/Quad.h"

using namespace platform;
using controls::ScrollContainer;
using controls::ScrollPolicy;

namespace {

// A 200 x 100 container at (50, 50) over a 400 x 1000 content, on a stage driven by the
// virtual clock's frames.
struct ScrollFixture : ::testing::Test {
    core::Runtime rt{core::ClockKind::Virtual};
    display::Director director{rt, 400, 300};
    display::Stage& stage = director.stage();
    std::shared_ptr<ScrollContainer> sc = stage.addChild(std::make_shared<ScrollContainer>());
    std::shared_ptr<display::Quad> page = std::make_shared<display::Quad>(400, 1000, 0x336699);
    int scrolls = 0, completes = 0;

    void SetUp() override {
        sc->x(50);
        sc->y(50);
        sc->setSize(200, 100);
        sc->content()->addChild(page);
        sc->addEventListener(ScrollContainer::SCROLL, [this] { ++scrolls; });
        sc->addEventListener(ScrollContainer::SCROLL_COMPLETE, [this] { ++completes; });
    }
    // A finger moving from (x, y0) to (x, y1) in steps of `step` px, one frame apart.
    void drag(double x, double y0, double y1, double step, bool lift = true) {
        stage.pointerDown(x, y0, 1, false);
        const double dir = y1 > y0 ? 1 : -1;
        for (double y = y0 + dir * step; dir * (y1 - y) >= 0; y += dir * step) {
            rt.advance(21);
            stage.pointerMove(x, y, 1, false);
        }
        if (lift) stage.pointerUp(x, y1, 1, false);
    }
};

}  // namespace

TEST_F(ScrollFixture, PositionsAreClampedToTheirMaxima) {
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 900);
    EXPECT_EQ(sc->maxHorizontalScrollPosition(), 200);
    sc->verticalScrollPosition(5000);
    EXPECT_EQ(sc->verticalScrollPosition(), 900);
    EXPECT_EQ(page->getBounds(&stage).y, 50 - 900);
    sc->verticalScrollPosition(-10);
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
    sc->horizontalScrollPosition(150);
    EXPECT_EQ(sc->horizontalScrollPosition(), 150);
    EXPECT_EQ(scrolls, 3);
    // Shrinking the content brings the position back into the new range.
    sc->verticalScrollPosition(900);
    page->height(300);
    sc->readjustLayout();
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 200);
    EXPECT_EQ(sc->verticalScrollPosition(), 200);
    // An axis whose policy is off does not scroll; one that is on scrolls even with room to spare.
    sc->horizontalScrollPolicy(ScrollPolicy::Off);
    EXPECT_EQ(sc->maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(sc->horizontalScrollPosition(), 0);
    page->height(50);
    sc->readjustLayout();
    sc->verticalScrollPolicy(ScrollPolicy::On);
    drag(100, 100, 140, 10, false);
    EXPECT_NEAR(sc->verticalScrollPosition(), -40 * sc->elasticity(), 1e-9);  // pulled past the edge
    stage.pointerUp(100, 140, 1, false);
}

TEST_F(ScrollFixture, ADragOfAHundredPixelsMovesTheContentAHundredPixels) {
    sc->horizontalScrollPolicy(ScrollPolicy::Off);
    drag(150, 140, 40, 25, false);
    EXPECT_EQ(sc->verticalScrollPosition(), 100);
    EXPECT_EQ(page->localToGlobal({0, 100}).y, 50);  // the content's row 100 is at the view's top
    EXPECT_TRUE(sc->isScrolling());
    rt.advance(300);  // the finger rests: no glide after the release
    stage.pointerUp(150, 40, 1, false);
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_EQ(sc->verticalScrollPosition(), 100);
    EXPECT_EQ(completes, 1);
    // Movements below the drag distance are a tap, not a drag.
    drag(150, 140, 136, 4);
    EXPECT_EQ(sc->verticalScrollPosition(), 100);
}

TEST_F(ScrollFixture, AGlideSlowsDownAndEndsOnTheVirtualClock) {
    drag(150, 145, 55, 30);  // 30 px a frame, then released at speed
    const double released = sc->verticalScrollPosition();
    EXPECT_EQ(released, 90);
    EXPECT_TRUE(sc->isScrolling());
    rt.advance(100);
    const double soon = sc->verticalScrollPosition();
    EXPECT_GT(soon, released);
    rt.advance(10000);
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_EQ(completes, 1);
    const double resting = sc->verticalScrollPosition();
    EXPECT_GT(resting, soon);
    EXPECT_LE(resting, 900);
    rt.advance(1000);
    EXPECT_EQ(sc->verticalScrollPosition(), resting);

    // A glide towards the top from near it passes the edge and springs back to 0.
    sc->verticalScrollPosition(200);
    drag(150, 55, 145, 30);
    rt.advance(200);
    EXPECT_LT(sc->verticalScrollPosition(), 0);
    rt.advance(10000);
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, AnEdgePulledElasticallySpringsBack) {
    sc->horizontalScrollPolicy(ScrollPolicy::Off);
    drag(150, 60, 150, 30, false);  // 90 px down at the top
    EXPECT_NEAR(sc->verticalScrollPosition(), -90 * sc->elasticity(), 1e-9);
    rt.advance(300);
    stage.pointerUp(150, 150, 1, false);
    EXPECT_TRUE(sc->isScrolling());
    rt.advance(250);
    EXPECT_LT(sc->verticalScrollPosition(), 0);
    EXPECT_GT(sc->verticalScrollPosition(), -90 * sc->elasticity());
    rt.advance(300);
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
    EXPECT_FALSE(sc->isScrolling());

    // Without elastic edges the content stops at the edge.
    sc->hasElasticEdges(false);
    drag(150, 60, 150, 30);
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, TheWheelScrollsByItsStep) {
    sc->verticalScrollStep(30);
    stage.mouseWheel(100, 100, -2);  // towards the user: down
    EXPECT_EQ(sc->verticalScrollPosition(), 60);
    sc->verticalMouseWheelScrollStep(5);
    stage.mouseWheel(100, 100, 1);
    EXPECT_EQ(sc->verticalScrollPosition(), 55);
    stage.mouseWheel(100, 100, 100);
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
    stage.mouseWheel(380, 280, -1);  // outside the container: nothing
    EXPECT_EQ(sc->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, TheScrollBarThumbTracksThePosition) {
    sc->validate();
    auto bar = sc->verticalScrollBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->visible());
    auto thumb = bar->thumb();
    ASSERT_TRUE(thumb);
    // Track 100, page 100 of 1000: a tenth, raised to the minimum thumb size.
    EXPECT_EQ(thumb->height(), bar->minimumThumbSize());
    EXPECT_EQ(thumb->y(), 0);
    const double free = bar->height() - thumb->height();
    for (double pos : {450.0, 900.0, 90.0}) {
        sc->verticalScrollPosition(pos);
        sc->validate();
        bar->validate();
        EXPECT_NEAR(thumb->y(), free * pos / 900, 1e-9) << pos;
    }
    // In the touch mode the bar only shows; with "touch and scroll bars" the thumb drags.
    EXPECT_FALSE(bar->touchable());
    sc->interactionMode(controls::ScrollInteractionMode::TouchAndScrollBars);
    sc->verticalScrollPosition(0);
    sc->validate();
    bar->validate();
    const display::Point grab = thumb->localToGlobal({4, 10});
    stage.pointerDown(grab.x, grab.y, 1, false);
    stage.pointerMove(grab.x, grab.y + free / 2, 1, false);
    stage.pointerUp(grab.x, grab.y + free / 2, 1, false);
    EXPECT_NEAR(sc->verticalScrollPosition(), 450, 1e-9);
}

TEST_F(ScrollFixture, TheContentIsMeasuredAgainWhenItReportsANewSize) {
    auto group = std::make_shared<controls::LayoutGroup>();
    group->layout(std::make_shared<controls::VerticalLayout>());
    sc->content(group);
    EXPECT_EQ(page->parent(), nullptr);  // the previous content is out, not disposed
    EXPECT_FALSE(page->disposed());
    for (int i = 0; i < 5; ++i) group->addChild(std::make_shared<display::Quad>(100, 40));
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 100);
    group->addChild(std::make_shared<display::Quad>(100, 40));
    group->validate();  // the group reports its new size ("resize")
    EXPECT_EQ(sc->maxVerticalScrollPosition(), 140);
}

TEST_F(ScrollFixture, AButtonUnderADragDoesNotTrigger) {
    auto button = sc->content()->addChild(std::make_shared<controls::Button>());
    button->setSize(100, 40);
    int triggered = 0;
    button->addEventListener(controls::Button::TRIGGERED, [&] { ++triggered; });
    drag(80, 70, 70, 1);  // a tap
    EXPECT_EQ(triggered, 1);
    stage.pointerDown(80, 70, 1, false);
    stage.pointerMove(80, 40, 1, false);  // drags the content 30 px
    stage.pointerMove(80, 70, 1, false);  // and back: the finger is over the button again
    EXPECT_EQ(button->currentState(), controls::ButtonState::Up);
    stage.pointerUp(80, 70, 1, false);
    EXPECT_EQ(triggered, 1);
}


TEST_F(ScrollFixture, TheBarsArrowButtonsStepByTheScrollStep) {
    auto arrow = [] {
        auto b = std::make_shared<controls::Button>();
        b->skin(controls::ButtonState::Up, std::make_shared<display::Quad>(10, 10, 0x444444));
        return b;
    };
    sc->verticalScrollBarFactory([&] {
        auto bar = std::make_shared<controls::ScrollBar>(controls::Direction::Vertical);
        bar->decrementButtonFactory(arrow);
        bar->incrementButtonFactory(arrow);
        return bar;
    });
    sc->interactionMode(controls::ScrollInteractionMode::TouchAndScrollBars);
    sc->verticalScrollStep(25);
    sc->validate();
    auto bar = sc->verticalScrollBar();
    bar->validate();
    ASSERT_TRUE(bar->incrementButton() && bar->decrementButton());
    auto press = [&](const std::shared_ptr<controls::Button>& b) {
        const display::Point p = b->localToGlobal({5, 5});
        stage.pointerDown(p.x, p.y, 1, false);
        stage.pointerUp(p.x, p.y, 1, false);
    };
    press(bar->incrementButton());
    press(bar->incrementButton());
    EXPECT_EQ(sc->verticalScrollPosition(), 50);
    press(bar->decrementButton());
    EXPECT_EQ(sc->verticalScrollPosition(), 25);
    EXPECT_EQ(bar->incrementButton()->y() + 10, bar->height());  // at the bar's far end
}

TEST(ScrollContainer, ContentHeldElsewhereOutlivesTheContainerSafely) {
    auto group = std::make_shared<controls::LayoutGroup>();
    auto child = group->addChild(std::make_shared<controls::LayoutGroup>());
    {
        auto sc = std::make_shared<ScrollContainer>();
        sc->content(group);
        sc->validate();
    }
    {
        auto outer = std::make_shared<controls::LayoutGroup>();
        outer->addChild(child);
        outer->validate();
        group->addChild(child);  // leaves the outer group before it goes
    }
    child->setSize(10, 10);
    child->validate();  // "resize" reaches no freed listener
    group->validate();
    EXPECT_EQ(group->width(), 10);
}
