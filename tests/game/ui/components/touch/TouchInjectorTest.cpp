// The touch injector: the named events it gives for sequences of touch phases, the blocked
// release, the data of a move, and silence once disposed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/TouchSteps.h"
#include "game/utils/FrameFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/components/touch/TouchInjector.h"

namespace zelvo::test {
namespace {

using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Events = std::vector<std::string>;

// A 100 x 100 object at (100, 100) in a parent that counts the releases it hears.
class TouchInjectorTest : public FrameFixture {
protected:
    // The coordinates in the tests rest on this placement: the object covers 100 to 200 on both
    // axes, so (150, 150) hits it while (260, 150) and (500, 500) miss.
    void SetUp() override {
        director.stage().addChild(parent);
        parent->addChild(object);
        object->x(100);
        object->y(100);
        // The listener sits on the parent and asks for touches on the object, so it counts a
        // release only when the event gets past the object. A blocked release shows up as a count
        // that stays at 0.
        parent->addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
            if (static_cast<TouchEvent&>(e).getTouch(object.get(), TouchPhase::ENDED)) ++parentReleases;
        });
        record(*injector);
    }
    // Logs the injector's events by name into the one shared vector, so a comparison with it
    // checks their order as well as their presence. A second injector recorded here writes to the
    // same log.
    void record(TouchInjector& i) {
        for (const char* name : {TouchInjector::ON_ROLL_OVER, TouchInjector::ON_DOWN, TouchInjector::ON_MOVE,
                                 TouchInjector::TOUCH, TouchInjector::ON_TOUCH, TouchInjector::ON_UP,
                                 TouchInjector::ON_ROLL_OUT})
            i.addEventListener(name, [this, name] { events.push_back(name); });
    }
    void play(const std::vector<TouchStep>& steps) { test::play(director.stage(), rt, steps); }

    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Quad> object = std::make_shared<Quad>(100, 100);
    // Built from object, and members are initialised in the order they are declared, so object
    // must stay above this line.
    std::shared_ptr<TouchInjector> injector = std::make_shared<TouchInjector>(object);
    Events events;
    int parentReleases = 0;
};

TEST_F(TouchInjectorTest, PhaseSequencesGiveTheirEvents) {
    struct Case {
        const char* what;
        // Given to blockEvent before the steps are played.
        bool block;
        std::vector<TouchStep> steps;
        Events expected;
        int parentReleases;
    };
    const Events ended = {"touch", "on_touch", "on_up"};
    // In the drag row the touch stays with the object it began on: (260, 150) and (400, 400) lie
    // outside the square and still give on_move, and the lift at (410, 400) gives the whole
    // release. In the first hover row three moves inside the object give a single on_roll_over,
    // and the pointer's exit gives on_roll_out.
    const std::vector<Case> cases = {
        {"a tap on a touch screen", false, {down(150, 150), up(150, 150)}, {"on_down", "touch", "on_touch", "on_up"}, 1},
        {"hover, then the pointer leaves the object", false,
         {move(150, 150, true), move(160, 150, true), move(170, 160, true), move(500, 500, true)},
         {"on_roll_over", "on_roll_out"}, 0},
        {"hover, then the pointer leaves the window", false, {move(150, 150, true), leave()},
         {"on_roll_over", "on_roll_out"}, 0},
        {"a drag that leaves the object and lifts outside", false,
         {down(150, 150), move(170, 150), move(260, 150), move(400, 400), up(410, 400)},
         {"on_down", "on_move", "on_move", "on_move", "touch", "on_touch", "on_up"}, 1},
        {"blocked: the parents never see the release", true, {down(150, 150), move(300, 150), up(300, 150)},
         {"on_down", "on_move", "touch", "on_touch", "on_up"}, 0},
        {"a second finger leaves the first resting", false, {down(150, 150, false, 0), down(160, 160, false, 1)},
         {"on_down"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared at the start of a pass, because the clean-up at the end of the previous one can
        // log events too: the last row leaves two fingers down that are lifted there.
        events.clear();
        parentReleases = 0;
        // The rows share one injector, so the flag is set for each of them; otherwise the blocked
        // row would also block the row after it.
        injector->blockEvent(c.block);
        play(c.steps);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(parentReleases, c.parentReleases);
        play({up(0, 0, false, 0), up(0, 0, false, 1), leave()});  // nothing left over for the next case
    }
}

TEST_F(TouchInjectorTest, AMoveCarriesTheTouchEventWithTheStagePositions) {
    std::vector<std::pair<double, double>> steps;
    // A failed ASSERT in here leaves only the listener. The test runs on and then fails on the
    // list of steps.
    injector->addEventListener(TouchInjector::ON_MOVE, [&](platform::core::Event& e) {
        const auto* touchEvent = e.dataAs<TouchEvent>();
        ASSERT_NE(touchEvent, nullptr);
        const auto* touch = touchEvent->getTouch(&director.stage(), TouchPhase::MOVED);
        ASSERT_NE(touch, nullptr);
        steps.emplace_back(touch->previousGlobalX(), touch->globalX());
    });
    std::shared_ptr<platform::display::DisplayObject> downData;
    injector->addEventListener(TouchInjector::ON_DOWN, [&](platform::core::Event& e) {
        // The data of on_down is the touched object itself, not a touch event as it is for
        // on_move.
        downData = *e.dataAs<std::shared_ptr<platform::display::DisplayObject>>();
    });
    // The move to 153 gives the pair (150, 153) and the move to 700 gives (153, 700), although x =
    // 700 is far outside the object. The lift at the same place adds no pair.
    play({down(150, 150), move(153, 150), move(700, 20), up(700, 20)});
    EXPECT_EQ(downData, object);
    EXPECT_EQ(steps, (std::vector<std::pair<double, double>>{{150, 153}, {153, 700}}));
}

TEST_F(TouchInjectorTest, ADisposedInjectorDispatchesNothing) {
    injector->dispose();
    // Hover, press, drag, release and exit, so that none of the kinds of event seen above goes
    // untried.
    play({move(150, 150, true), down(150, 150, true), move(160, 150, true), up(160, 150, true), move(500, 500, true)});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(parentReleases, 1);  // the object's touches go on as before

    // Disposed by the first listener of a release (and dropped): the rest of it never comes.
    auto second = std::make_shared<TouchInjector>(object);
    // Recorded before the disposing listener is added, so "touch" is in the log by the time the
    // injector is disposed.
    record(*second);
    second->addEventListener(TouchInjector::TOUCH, [&] {
        second->dispose();
        // Gives up the test's own reference in the middle of the dispatch, so the injector has to
        // cope with being dropped while it is still working through a release.
        second.reset();
    });
    play({down(150, 150), up(150, 150)});
    // The first injector is already silent, so these entries come from the second. A plain tap
    // would have gone on with on_touch and on_up.
    EXPECT_EQ(events, (Events{"on_down", "touch"}));
}

}  // namespace
}  // namespace zelvo::test
