/*
 * Checks two helpers that move a quad about a fixed point: one turns it by an angle in a single
 * call, the other grows and shrinks it over several frames. The rotation tests call the helper and
 * read the quad straight away. The scaling tests put the quad on the stage and run frames, since
 * the tween moves on as frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "game/utils/FrameFixture.h"
#include "platform/display/Quad.h"
#include "utils/helpers/animations/RotateAnimationHelper.h"
#include "utils/helpers/animations/ScaleByCenter.h"

using namespace zelvo;
using platform::display::Point;
using platform::display::Quad;

TEST(RotateAnimationHelper, TurnsAboutAPointOfTheParent) {
    auto quad = std::make_shared<Quad>(20, 10);
    quad->x(10);
    quad->y(0);
    RotateAnimationHelper::rotateAroundCenter(*quad, 0, {50, 50});
    EXPECT_DOUBLE_EQ(quad->x(), 10);
    EXPECT_DOUBLE_EQ(quad->y(), 0);
    EXPECT_DOUBLE_EQ(quad->rotation(), 0);

    // The angle goes in as degrees and is read back in radians. With y pointing down, a quarter
    // turn about the origin takes (x, y) to (-y, x), so (10, 0) lands on (0, 10).
    RotateAnimationHelper::rotateAroundCenter(*quad, 90, {0, 0});  // clockwise on screen
    EXPECT_NEAR(quad->x(), 0, 1e-9);
    EXPECT_NEAR(quad->y(), 10, 1e-9);
    EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-9);
}

TEST(RotateAnimationHelper, AFullTurnInOneDegreeStepsComesBack) {
    auto quad = std::make_shared<Quad>(40, 40);
    quad->x(30);
    quad->y(70);
    const Point centre{50, 90};  // the quad's own middle: a spinner
    for (int i = 0; i < 360; ++i) RotateAnimationHelper::rotateAroundCenter(*quad, 1, centre);
    EXPECT_NEAR(quad->x(), 30, 1e-6);
    EXPECT_NEAR(quad->y(), 70, 1e-6);
    // The sine accepts a rotation of 0 as well as one of 2 pi after the full turn.
    EXPECT_NEAR(std::sin(quad->rotation()), 0, 1e-6);
    EXPECT_NEAR(quad->scaleX(), 1, 1e-9);
}

namespace {
class Scaling : public zelvo::test::FrameFixture {
protected:
    std::shared_ptr<Quad> quad = director.stage().addChild(std::make_shared<Quad>(100, 50));
};
}  // namespace

TEST_F(Scaling, GrowsAboutTheKeptPointAndCallsNextOnce) {
    quad->x(200);
    quad->y(100);
    ScaleByCenter helper(quad);
    int done = 0;
    helper.animateTo([&] { ++done; }, 0.5);
    frames(2);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 1.1);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
    // The kept point is the quad's position when the helper was made, (200, 100). At scale 1.1 the
    // quad measures 110 by 55, so its corner lies half of that before the point.
    EXPECT_NEAR(quad->x(), 200 - 55, 1e-9);
    EXPECT_NEAR(quad->y(), 100 - 27.5, 1e-9);

    // Shrinking keeps the same point, not the place the quad has now: 200 - 100/2 = 150. No alpha
    // is passed, so it stays at 0.5.
    helper.animateFrom([&] { done += 10; });
    frames(3);
    EXPECT_EQ(done, 11);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
    EXPECT_NEAR(quad->x(), 150, 1e-9);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
}

TEST_F(Scaling, ANewTweenReplacesTheRunningOne) {
    ScaleByCenter helper(quad);
    helper.frames(30);
    helper.ease("easeOutElastic");
    std::vector<std::string> done;
    helper.animateTo([&] { done.push_back("grow"); });
    frames(10);
    // Only 10 of the 30 frames have run. The callback of the growth is dropped, and the new tween
    // ends at exactly 1 though it starts from a partial scale.
    helper.animateFrom([&] { done.push_back("shrink"); });
    frames(30);
    EXPECT_EQ(done, (std::vector<std::string>{"shrink"}));
    EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
}

TEST_F(Scaling, ResetAndDisposeStopTheTween) {
    ScaleByCenter helper(quad);
    bool done = false;
    helper.animateTo([&] { done = true; });
    frames(1);
    helper.reset();
    // Five frames exceed the default length of three, so a tween still running would have ended
    // here.
    frames(5);
    EXPECT_FALSE(done);

    helper.animateTo([&] { done = true; });
    helper.dispose();
    frames(5);
    EXPECT_FALSE(done);
    EXPECT_EQ(helper.object(), nullptr);
    helper.animateTo([&] { done = true; });  // no object: nothing
    frames(5);
    EXPECT_FALSE(done);
}

TEST_F(Scaling, SettingTheObjectTakesItsPosition) {
    ScaleByCenter helper;
    quad->x(12);
    quad->y(34);
    helper.object(quad);
    EXPECT_DOUBLE_EQ(helper.point().x, 12);
    EXPECT_DOUBLE_EQ(helper.point().y, 34);
}
