// The loading spinner over the generated art: its turn per display frame about its centre,
// start and stop, and the spinner whose picture is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "game/core/assets/AssetsFixture.h"
#include "platform/display/Director.h"
#include "ui/components/loading/ZelvoLoading.h"

namespace zelvo {
namespace {

// The picture's angle in degrees, 0 to 360.
double angleOf(const platform::display::DisplayObject& picture) {
    // Reads the angle back from the matrix, where a and b are in proportion to its cosine and
    // sine. atan2 gives -180 to 180, so 185 degrees comes out as -175 and gets 360 added. The 1e-6
    // margin keeps a rounding error after a full turn from showing as almost 360 instead of 0.
    const auto& m = picture.transformationMatrix();
    double degrees = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    if (degrees < -1e-6) degrees += 360;
    return std::abs(degrees) < 1e-6 ? 0 : degrees;
}

// The picture's centre in the spinner's coordinates.
platform::display::Point centreOf(const platform::display::Image& picture) {
    // Starts from the texture's size, which stays the same while the picture turns.
    const auto& m = picture.transformationMatrix();
    return m.transformPoint(picture.texture()->width() / 2, picture.texture()->height() / 2);
}

class ZelvoLoadingTest : public test::GeneratedArt {
protected:
    // The spinner's initialiser uses the director, so the director has to be declared first. The
    // spinner is on the stage from the beginning but turns only after start().
    platform::display::Director director{*rt, 1100, 724};
    std::shared_ptr<ZelvoLoading> spinner = director.stage().addChild(std::make_shared<ZelvoLoading>());

    void frames(int n) {
        // Counts frames rather than milliseconds, so the expected angles do not depend on how long
        // a frame lasts.
        const std::int64_t target = rt->frameCount() + n;
        while (rt->frameCount() < target) rt->advance(1);
    }
};

TEST_F(ZelvoLoadingTest, TurnsFiveDegreesAFrameAboutItsCentreOneTurnIn72Frames) {
    ASSERT_TRUE(spinner->picture());
    const auto& picture = *spinner->picture();
    EXPECT_EQ(picture.x(), -picture.width() / 2);
    frames(3);
    EXPECT_EQ(angleOf(picture), 0) << "not before start";
    EXPECT_FALSE(spinner->isPlaying());

    spinner->start();
    EXPECT_TRUE(spinner->isPlaying());
    for (int frame = 1; frame <= 72; ++frame) {
        frames(1);
        EXPECT_NEAR(angleOf(picture), std::fmod(5.0 * frame, 360), 1e-6) << frame;
        EXPECT_NEAR(centreOf(picture).x, 0, 1e-6);
        EXPECT_NEAR(centreOf(picture).y, 0, 1e-6);
    }
    // The 72 frames ended at 0. If this start added a second turning, the two frames below would
    // give 20 instead of 10.
    spinner->start();
    frames(2);
    EXPECT_NEAR(angleOf(picture), 10, 1e-6) << "a second start does not turn it faster";
}

TEST_F(ZelvoLoadingTest, StopKeepsTheAngleAndAStartTurnsOnFromIt) {
    spinner->start();
    frames(4);
    spinner->stop();
    EXPECT_FALSE(spinner->isPlaying());
    frames(5);
    EXPECT_NEAR(angleOf(*spinner->picture()), 20, 1e-6);
    spinner->stop();
    // The turn goes on from the 20 degrees kept: one frame makes 25, and the five frames spent
    // stopped are not made up for.
    spinner->start();
    frames(1);
    EXPECT_NEAR(angleOf(*spinner->picture()), 25, 1e-6);
}

TEST_F(ZelvoLoadingTest, DisposeEndsTheTurning) {
    spinner->start();
    frames(2);
    // Held here so that the angle can be read after the spinner is disposed. Back on the stage for
    // two more frames, the picture would reach 20 if the turning still ran.
    auto picture = spinner->picture();
    spinner->removeFromParent(true);
    EXPECT_FALSE(spinner->isPlaying());
    director.stage().addChild(picture);
    frames(2);
    EXPECT_NEAR(angleOf(*picture), 10, 1e-6);
}

// Without the small atlas there is no picture: the spinner stays empty and never plays.
using ZelvoLoadingWithoutArt = test::AssetsFixture;

TEST_F(ZelvoLoadingWithoutArt, StartAndStopDoNothing) {
    platform::display::Director director{rt, 1100, 724};
    auto spinner = director.stage().addChild(std::make_shared<ZelvoLoading>());
    EXPECT_EQ(spinner->picture(), nullptr);
    EXPECT_EQ(spinner->numChildren(), 0);
    spinner->start();
    EXPECT_FALSE(spinner->isPlaying());
    rt.advance(100);
    spinner->stop();
    EXPECT_FALSE(spinner->isPlaying());
}

}  // namespace
}  // namespace zelvo
