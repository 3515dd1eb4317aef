/*
 * Steps time through tweens, delayed calls, a movie clip and the director's frame loop, and
 * compares the values and callbacks that result. Tests on DirectorFixture advance a virtual
 * runtime whose frames, 48 a second, drive the director and through it the juggler; the others
 * call advanceTime on a Juggler or a Tween directly. A juggler passes the time to the objects
 * added to it, a tween writes to its target, and finished, cancelled or disposed objects drop out
 * of the juggler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Director.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

using namespace platform::display;
using platform::core::ClockKind;
using platform::core::Runtime;

namespace {
// Declaration order matters: the director takes the runtime, and the juggler reference is obtained
// from the director. Destruction runs the other way round.
struct DirectorFixture : ::testing::Test {
    Runtime rt{ClockKind::Virtual};
    Director director{rt, 1100, 724};
    Juggler& juggler = director.juggler();
};
}  // namespace

TEST_F(DirectorFixture, AlphaTweenOverTenFramesLandsExactlyOnTheTenthFrame) {
    auto q = director.stage().addChild(std::make_shared<Quad>(10, 10));
    q->alpha(0);
    auto tween = std::make_shared<Tween>(q, 10, Transitions::LINEAR);
    tween->inFrames(true).fadeTo(1);
    int completes = 0;
    tween->onComplete([&] { ++completes; });
    juggler.add(tween);
    std::vector<double> alphas;
    for (int f = 1; f <= 10; ++f) {
        // Frame f is due at floor(f * 1000 / 48) ms, that is 20, 41, 62 and so on. Advancing by
        // the difference from the current time lands on each frame exactly, so one value is read
        // per frame.
        rt.advance(static_cast<std::int64_t>(std::floor(f * 1000.0 / 48)) - rt.nowMs());
        alphas.push_back(q->alpha());
    }
    EXPECT_DOUBLE_EQ(alphas[0], 0.1);
    EXPECT_DOUBLE_EQ(alphas[4], 0.5);
    // Compared exactly, unlike the earlier frames: the last step must give the end value itself
    // and not a sum with rounding error.
    EXPECT_EQ(alphas[9], 1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(juggler.contains(tween));
    // Extra time after the end would expose a tween that completes twice.
    rt.advance(100);
    EXPECT_EQ(completes, 1);
}

TEST_F(DirectorFixture, SecondsTweenEndsOnItsValueDespiteFrameRounding) {
    auto q = std::make_shared<Quad>();
    auto tween = std::make_shared<Tween>(q, 1.0);  // default ease: quadratic ease-out
    tween->moveTo(300, -40);
    juggler.add(tween);
    rt.advance(500);
    // Half-way by the clock (frame 24 at 500 ms): ease-out has gone 3/4 of the way.
    EXPECT_NEAR(q->x(), 225, 1e-9);
    rt.advance(500);  // 48 frames of 20/21 ms add up to exactly 1 s
    // The end values must be exact even though the frame lengths are uneven.
    EXPECT_EQ(q->x(), 300);
    EXPECT_EQ(q->y(), -40);
    EXPECT_TRUE(tween->isComplete());
}

TEST(Transitions, EasingsAtZeroHalfAndOneMatchTheirFormulas) {
    // Shared by the back easings, which overshoot. At one half, easeInBack gives 0.25 * (1.35079 -
    // 1.70158), about -0.0877, below the start; easeOutBack mirrors it at about 1.0877.
    const double s = 1.70158;
    struct Case {
        const char* name;
        double atHalf;
    } cases[] = {
        {"linear", 0.5},
        {"easeIn", 0.25},
        {"easeOut", 0.75},
        {"easeInOut", 0.5},
        {"easeOutIn", 0.5},
        {"easeInCubic", 0.125},
        {"easeOutCubic", 0.875},
        {"easeInBack", 0.25 * ((s + 1) * 0.5 - s)},
        {"easeOutBack", 0.25 * ((s + 1) * -0.5 + s) + 1},
        {"easeInOutBack", 0.5},
        {"easeInElastic", -std::pow(2.0, -5.0) * std::sin((-0.5 - 0.075) * 2 * M_PI / 0.3)},
        {"easeOutElastic", std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2 * M_PI / 0.3) + 1},
        {"easeInOutElastic", 0.5},
        {"easeOutBounce", 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {"easeInBounce", 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
    };
    // Whatever happens in between, a curve must start at 0 and end at 1, or a tween would jump at
    // its ends. The bounce pair gives 0.765625 and 0.234375 at one half, which add up to 1.
    for (const Case& c : cases) {
        const auto& fn = Transitions::get(c.name);
        EXPECT_NEAR(fn(0.0), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(fn(0.5), c.atHalf, 1e-12) << c.name;
        EXPECT_NEAR(fn(1.0), 1.0, 1e-12) << c.name;
    }
    EXPECT_NEAR(Transitions::easeOutCubic(0.2), 1 - std::pow(0.8, 3), 1e-15);
    // An unknown name throws instead of falling back to a default curve.
    EXPECT_THROW(Transitions::get("easeSideways"), std::invalid_argument);
}

TEST(Tween, BezierPathPassesItsMidpointAndCustomSettersRun) {
    auto q = std::make_shared<Quad>();
    q->x(0);
    q->y(0);
    Tween t(q, 1.0, Transitions::LINEAR);
    // The first pair is the control point and the second the end. Half-way, x is 0 + 50 + 100 / 2
    // and y is 0 + 100 + 0, so both are 100.
    t.bezierTo(100, 200, 200, 0);
    t.advanceTime(0.5);
    // B(1/2) = S/4 + C/2 + E/4.
    EXPECT_DOUBLE_EQ(q->x(), 100);
    EXPECT_DOUBLE_EQ(q->y(), 100);

    struct Record {
        double value = 10;
    };
    auto record = std::make_shared<Record>();
    // The accessors capture a raw pointer, so they do not keep the record alive themselves; record
    // must outlive the calls made through them.
    Record* r = record.get();
    Tween counter(record, 4, Transitions::LINEAR);
    counter.inFrames(true).roundToInt(true).animate([r] { return r->value; }, [r](double v) { r->value = v; }, 13);
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        // In frame mode a call counts as one frame whatever time is passed, so 0.02 has no
        // influence on the result.
        counter.advanceTime(0.02);
        seen.push_back(r->value);
    }
    EXPECT_EQ(seen, (std::vector<double>{11, 12, 12, 13}));  // 10.75, 11.5, 12.25 rounded; then 13
    EXPECT_THROW(counter.animate("x", 1), std::invalid_argument);  // a record has no named properties

    // The flight path of a point record, eased: the curve at the eased fraction.
    auto point = std::make_shared<Point>(0, 0);
    Point* p = point.get();
    Tween flight(point, 1.0, Transitions::EASE_OUT_CUBIC);
    flight.animateBezier([p] { return p->x; }, [p](double v) { p->x = v; }, 100, 200)
        .animateBezier([p] { return p->y; }, [p](double v) { p->y = v; }, -80, 0);
    flight.advanceTime(0.5);
    // At half time the eased fraction is 0.875, so x is 21.875 + 153.125 = 175 and y is -17.5.
    double e = 1 - std::pow(0.5, 3);
    EXPECT_NEAR(p->x, 2 * (1 - e) * e * 100 + e * e * 200, 1e-9);
    EXPECT_NEAR(p->y, 2 * (1 - e) * e * -80, 1e-9);
}

TEST(Tween, ATinyRepeatingTweenOnALongFrameStaysBounded) {
    auto q = std::make_shared<Quad>();
    Tween t(q, 0.0, Transitions::LINEAR);
    int repeats = 0;
    // A repeat count of 0 means without end, so nothing but the tween's own limit can stop the
    // repeats within one advance.
    t.repeatCount(0).animate("x", 1).onRepeat([&] { ++repeats; });
    t.advanceTime(10.0);  // 100000 runs' worth of time
    EXPECT_LE(repeats, 1000);
    EXPECT_GT(repeats, 0);
}

TEST(Tween, DisposedOrDeadTargetStopsWithoutBeingTouched) {
    Juggler juggler;
    auto q = std::make_shared<Quad>();
    int updates = 0, completes = 0;
    auto t = std::make_shared<Tween>(q, 1.0);
    t->fadeTo(0).onUpdate([&] { ++updates; }).onComplete([&] { ++completes; });
    juggler.add(t);
    juggler.advanceTime(0.25);
    EXPECT_EQ(updates, 1);
    // Remembered after a quarter of the fade, so that later advances can be shown to leave the
    // disposed quad alone.
    double alphaAtDispose = q->alpha();
    q->dispose();
    juggler.advanceTime(0.25);
    juggler.advanceTime(1.0);
    EXPECT_EQ(q->alpha(), alphaAtDispose);
    EXPECT_EQ(updates, 1);
    // A tween dropped because of its target does not report completion, so code that waits for
    // onComplete is not called in this case.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(juggler.numObjects(), 0);

    // A target nobody holds any more: the tween lets go without a dangling access.
    auto gone = std::make_shared<Quad>();
    auto t2 = std::make_shared<Tween>(gone, 1.0);
    t2->animate("x", 10).onUpdate([&] { ++updates; });
    juggler.add(t2);
    // This releases the last owner, since the tween does not keep its target alive.
    gone.reset();
    juggler.advanceTime(0.5);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(t2->expired());
}

TEST(Tween, DelayRepeatReverseAndRemoveTweensByTarget) {
    Juggler juggler;
    auto q = std::make_shared<Sprite>();
    auto t = std::make_shared<Tween>(q, 2, Transitions::LINEAR);
    // In frame mode the delay counts frames as well. The count of 3 includes the first run, so
    // there are two repeats, and with reversal the odd number of runs ends at 10.
    t->inFrames(true).delay(1).repeatCount(3).reverse(true).animate("x", 10);
    std::vector<std::string> log;
    t->onStart([&] { log.push_back("start"); }).onRepeat([&] { log.push_back("repeat"); }).onComplete([&] {
        log.push_back("complete");
    });
    juggler.add(t);
    std::vector<double> xs;
    for (int i = 0; i < 8; ++i) {
        juggler.advanceTime(0.02);
        xs.push_back(q->x());
    }
    // Frame 1 is the delay; then 0->10 in two frames, back in two, forth again in two.
    EXPECT_EQ(xs, (std::vector<double>{0, 5, 10, 5, 0, 5, 10, 10}));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "repeat", "repeat", "complete"}));

    auto a = std::make_shared<Tween>(q, 1.0);
    auto b = std::make_shared<Tween>(q, 1.0);
    // This quad has no owner beyond this statement, so its tween is already without a target. It
    // stays in the juggler because no advance follows that would drop it.
    auto other = std::make_shared<Tween>(std::make_shared<Quad>(), 1.0);
    juggler.add(a);
    juggler.add(b);
    juggler.add(other);
    // Asked by a base-class pointer: the same object.
    DisplayObject* asBase = q.get();
    EXPECT_TRUE(juggler.containsTweens(asBase));
    juggler.removeTweens(asBase);
    EXPECT_FALSE(juggler.containsTweens(q));
    EXPECT_TRUE(juggler.contains(other));
}

TEST(Juggler, ChangesDuringAnAdvanceAndDelayedCalls) {
    Juggler juggler;
    std::vector<std::string> log;
    // Declared ahead of the first call because that call's lambda captures it by reference; it is
    // assigned before any time passes.
    std::shared_ptr<DelayedCall> second;
    auto first = juggler.delayCall(
        [&] {
            log.push_back("first");
            juggler.remove(second);  // removed before its turn: not advanced
            juggler.delayCall([&] { log.push_back("added"); }, 0.0);
        },
        0.05);
    second = juggler.delayCall([&] { log.push_back("second"); }, 0.05);
    juggler.advanceTime(0.03);
    EXPECT_TRUE(log.empty());
    juggler.advanceTime(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    juggler.advanceTime(0.01);  // the call added during the last advance starts now
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

    // The last argument makes the delay count frames, so steps of a whole second still take three
    // advances. Two runs use up the six advances below.
    auto frames = juggler.delayCall([&] { log.push_back("three frames"); }, 3, true);
    frames->repeatCount(2);
    for (int i = 0; i < 6; ++i) juggler.advanceTime(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "three frames"), 2);
    auto cancelled = juggler.delayCall([&] { log.push_back("never"); }, 0.01);
    cancelled->cancel();
    juggler.advanceTime(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
    EXPECT_EQ(juggler.numObjects(), 0);
}

TEST_F(DirectorFixture, FramesDriveEnterFrameJugglerAndRendererUntilStopped) {
    std::vector<std::string> log;
    auto s = director.stage().addChild(std::make_shared<Sprite>());
    s->addEventListener(DisplayObject::ENTER_FRAME, [&] { log.push_back("enterFrame"); });
    // Runs once and is then gone, so a later frame adds two entries instead of three.
    juggler.delayCall([&] { log.push_back("juggler"); }, 0.0);
    director.frameRenderer([&](Stage&) { log.push_back("render"); });
    rt.advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "juggler", "render"}));
    director.stop();
    // Several frames would fall into this time; the unchanged log shows that a stopped director
    // handles none of them.
    rt.advance(100);
    EXPECT_EQ(log.size(), 3u);
    director.start();
    // Frames are 20 or 21 ms apart, so this covers one frame: the log grows from 3 to 5.
    rt.advance(21);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(&Director::mainJuggler(), &juggler);
}

TEST(MovieClipOnJuggler, DisposedClipLeavesTheClock) {
    Juggler juggler;
    // At 10 frames a second a picture lasts 0.1 s, so the first advance moves the clip to frame 1.
    auto clip = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{Texture::fromColor(1, 1, 0), Texture::fromColor(1, 1, 0)}, 10);
    juggler.add(clip);
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->dispose();
    // A live clip would leave frame 1 here; the disposed one keeps it and is removed from the
    // juggler.
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(juggler.contains(clip));
}
