// The hourglass on the display frames: one pass of its frames at 24 per second, the turn over
// at frame index 8, the pass again; its size, and that dispose takes it off the animation clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "game/utils/FrameFixture.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo {
namespace {

class SandWatchMovieTest : public test::FrameFixture {
protected:
    std::shared_ptr<SandWatchMovie> glass = director.stage().addChild(std::make_shared<SandWatchMovie>());

    struct Seen {
        int frame;
        double degrees;
    };
    Seen next() {
        director.nextFrame(1.0 / 48);
        return {glass->movie()->currentFrame(), std::round(glass->rotation() * 180 / std::numbers::pi * 1e6) / 1e6};
    }
};

TEST_F(SandWatchMovieTest, PlaysOncePassesThroughTheTurnAtFrameEightAndPlaysAgain) {
    ASSERT_TRUE(glass->movie());
    ASSERT_EQ(glass->movie()->numFrames(), 24);
    EXPECT_EQ(glass->movie()->fps(), 24);
    EXPECT_FALSE(glass->movie()->loop());

    std::vector<double> expected;
    for (int a = 6; a <= 168; a += 6) expected.push_back(a);
    // A pass of `frames` display frames upright, then the turn on the ninth picture, then upright.
    auto passAndTurn = [&](int frames, int firstPicture) {
        for (int f = 0; f < frames - 1; ++f) {
            const Seen seen = next();
            EXPECT_EQ(seen.degrees, 0) << f;
            EXPECT_EQ(seen.frame, (f + firstPicture) / 2) << f;
            EXPECT_FALSE(glass->turning());
        }
        const Seen end = next();
        EXPECT_EQ(end.frame, 8) << "the pass is over: the ninth picture";
        EXPECT_EQ(end.degrees, 0);
        EXPECT_TRUE(glass->turning());
        std::vector<double> angles;
        for (int f = 0; f < 28; ++f) {
            const Seen seen = next();
            EXPECT_EQ(seen.frame, 8);
            angles.push_back(seen.degrees);
        }
        EXPECT_EQ(angles, expected);
        const Seen upright = next();
        EXPECT_EQ(upright.degrees, 0) << "upright again on the 29th frame";
        EXPECT_EQ(upright.frame, 0);
        EXPECT_FALSE(glass->turning());
        EXPECT_TRUE(glass->movie()->isPlaying());
    };
    // 24 pictures at 24 per second: 48 display frames, two for each picture.
    passAndTurn(48, 1);
    // The next pass had its first display frame on the frame the glass stood up.
    passAndTurn(47, 2);
}

TEST_F(SandWatchMovieTest, ASizeSetThroughTheCurrentSizeKeepsItCentredOnItsOrigin) {
    glass->currentWidth(18);
    glass->currentHeight(28);
    EXPECT_EQ(glass->currentWidth(), 18);
    EXPECT_EQ(glass->currentHeight(), 28);
    const auto bounds = glass->getBounds(glass.get());
    EXPECT_DOUBLE_EQ(bounds.x, -9);
    EXPECT_DOUBLE_EQ(bounds.y, -14);
    EXPECT_DOUBLE_EQ(bounds.width, 18);
    EXPECT_DOUBLE_EQ(bounds.height, 28);
}

TEST_F(SandWatchMovieTest, DisposeTakesItOffTheAnimationClock) {
    auto movie = glass->movie();
    EXPECT_TRUE(director.juggler().contains(movie.get()));
    for (int f = 0; f < 50; ++f) next();
    ASSERT_TRUE(glass->turning());
    glass->removeFromParent(true);
    EXPECT_FALSE(director.juggler().contains(movie.get()));
    EXPECT_TRUE(movie->disposed());
    frames(60);
    glass.reset();
    frames(2);
}

// A sheet of fewer than nine pictures shows its last one while the glass turns.
TEST_F(SandWatchMovieTest, AShortSheetTurnsOnItsLastPicture) {
    auto movie = glass->movie();
    while (movie->numFrames() > 5) movie->removeFrameAt(movie->numFrames() - 1);
    movie->currentFrame(0);
    for (int f = 0; f < 10; ++f) next();
    EXPECT_TRUE(glass->turning());
    EXPECT_EQ(movie->currentFrame(), 4);
    EXPECT_EQ(next().frame, 4);
}

}  // namespace
}  // namespace zelvo
