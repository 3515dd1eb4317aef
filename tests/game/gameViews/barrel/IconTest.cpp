// The drum icons' animations on the display clock, with pictures and movies of plain colours.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/Icons/AnimatedIcon.h"
#include "gameViews/barrel/Icons/BarrelReelIcon.h"
#include "gameViews/barrel/Icons/BlincMovieBarrelIcon.h"
#include "gameViews/barrel/Icons/ZelvoBarrelIcon.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "platform/display/Texture.h"

namespace zelvo::test {
namespace {

namespace pd = platform::display;

// Movies of 6 frames: at 24 frames per second one pass lasts 12 display frames.
constexpr int kMovieFrames = 6;

class IconTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        // Both callbacks ignore the name, so every symbol finds a picture and a movie.
        BarrelArt::install({[](const std::string&) { return std::make_shared<pd::Image>(pd::Texture::fromColor(120, 100, 0xFF336699)); },
                          [](const std::string&) {
                              std::vector<std::shared_ptr<pd::Texture>> frames;
                              for (int i = 0; i < kMovieFrames; ++i) frames.push_back(pd::Texture::fromColor(120, 100, 0xFF000000u + i));
                              return std::make_shared<pd::MovieClip>(frames, 20);
                          }});
        screen->initClass(&director.stage());
        countStops();
    }
    void TearDown() override {
        BarrelArt::install({});
        SlotFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> icon(int symbol) {
        // The factory picks the class from the symbol, so T has to be the class that belongs to
        // it.
        auto made = std::dynamic_pointer_cast<T>(fBarrelSlot::newBarrelSlot(symbol));
        EXPECT_TRUE(made);
        director.stage().addChild(made);
        made->createNewImg(symbol);
        return made;
    }
};

TEST_F(IconTest, TheFactoryMakesTheClassOfEachSymbolsKind) {
    for (int id : {0, 1}) EXPECT_TRUE(std::dynamic_pointer_cast<ZelvoBarrelIcon>(fBarrelSlot::newBarrelSlot(id)));
    for (int id : {2, 3, 4}) EXPECT_TRUE(std::dynamic_pointer_cast<AnimatedIcon>(fBarrelSlot::newBarrelSlot(id)));
    for (int id : {5, 6, 7, 8, 9}) EXPECT_TRUE(std::dynamic_pointer_cast<BlincMovieBarrelIcon>(fBarrelSlot::newBarrelSlot(id)));
    EXPECT_TRUE(std::dynamic_pointer_cast<BarrelReelIcon>(fBarrelSlot::newBarrelSlot(10)));
    // The cast gives null for a null result as well as for an object of another class, so either
    // passes for an id beyond the last symbol.
    EXPECT_FALSE(std::dynamic_pointer_cast<AtalasMovieBarrelIcon>(fBarrelSlot::newBarrelSlot(11)));
}

TEST_F(IconTest, AnIconIsCentredAndAsWideAsItsFace) {
    auto card = icon<BlincMovieBarrelIcon>(5);
    const auto& picture = card->getChildAt(0);
    EXPECT_DOUBLE_EQ(picture->width(), 1);  // before the face gives a width
    card->currentWidth(99.5);
    EXPECT_DOUBLE_EQ(picture->width(), 99.5);
    // Half the width to the left puts the middle of the picture on the icon's origin, here at x =
    // -49.75. Only the width is squeezed; the height stays that of the 120 by 100 picture.
    EXPECT_DOUBLE_EQ(picture->x(), -99.5 / 2);
    EXPECT_DOUBLE_EQ(picture->height(), 100);
    card->currentWidth(0);
    EXPECT_DOUBLE_EQ(picture->width(), 0);
}

TEST_F(IconTest, ACardBlinksTwiceIn46FramesAndStopsOpaque) {
    auto card = icon<BlincMovieBarrelIcon>(6);
    card->startAnimation();
    // One pass fades out over 11 frames, fades in over 11 and takes one more, which makes 23.
    frames(11);
    EXPECT_NEAR(card->alpha(), 0, 1e-9);
    frames(11);
    EXPECT_NEAR(card->alpha(), 1, 1e-9);
    frames(23);
    EXPECT_TRUE(card->blinking());
    frames(1);  // 46 frames: two passes of 23
    EXPECT_FALSE(card->blinking());
    EXPECT_EQ(card->alpha(), 1);

    card->startAnimation();
    frames(5);
    card->startAnimation();  // a restart: two passes from step 0, one handler
    // Had the restart kept the 5 frames already played, the blinking would end after 41 more; a
    // second handler would also end it early.
    frames(45);
    EXPECT_TRUE(card->blinking());
    frames(1);
    EXPECT_FALSE(card->blinking());

    card->startAnimation();
    frames(7);
    card->stopAnimation();
    EXPECT_EQ(card->alpha(), 1);
    EXPECT_FALSE(card->blinking());
    // Longer than a whole pass, so a handler left running would have changed the alpha.
    frames(30);
    EXPECT_EQ(card->alpha(), 1);
}

TEST_F(IconTest, ALineSymbolPlaysTwiceAndRestsOnItsFirstFrame) {
    auto budda = icon<AnimatedIcon>(2);
    EXPECT_FALSE(budda->playing());
    budda->startAnimation();
    // One and a half passes, so the movie is in its second; the 12 frames after that carry it past
    // the end at 24.
    frames(12 + 6);
    EXPECT_TRUE(budda->playing());
    frames(12);
    EXPECT_FALSE(budda->playing());
    EXPECT_EQ(budda->movie()->currentFrame(), 0);
}

TEST_F(IconTest, AScatterRepeatsUntilStoppedAndADisposedOneStopsAdvancing) {
    auto scatter = icon<ZelvoBarrelIcon>(0);
    scatter->startAnimation();
    frames(12 * 5 + 3);
    EXPECT_TRUE(scatter->playing());
    scatter->stopAnimation();
    EXPECT_EQ(scatter->movie()->currentFrame(), 0);
    scatter->startAnimation();
    // Held separately so that the movie can still be watched after its icon is disposed.
    auto movie = scatter->movie();
    scatter->removeFromParent();
    scatter->dispose();
    const int frame = movie->currentFrame();
    // Ten display frames would move a running movie on by five of its six frames, so it could not
    // come round to the same frame unnoticed.
    frames(10);
    EXPECT_EQ(movie->currentFrame(), frame);
}

TEST_F(IconTest, TheBonusSymbolCountsItsEndsFromTheLastStartAndRepeats) {
    auto reel = icon<BarrelReelIcon>(10);
    reel->startAnimation();
    // The first end comes at frame 12, which leaves the movie halfway through its second pass.
    frames(12 + 6);
    EXPECT_EQ(reel->mCounter(), 1);
    reel->startAnimation();  // a restart plays on and counts again from here
    EXPECT_EQ(reel->mCounter(), 0);
    // The restart did not rewind the movie, so the half pass that was left is enough to reach the
    // next end.
    frames(6);
    EXPECT_EQ(reel->mCounter(), 1);
    frames(12);
    EXPECT_EQ(reel->mCounter(), 2);
    frames(12 * 4);
    EXPECT_EQ(reel->mCounter(), 6);
    EXPECT_TRUE(reel->playing());
    reel->stopAnimation();
    EXPECT_EQ(reel->movie()->currentFrame(), 0);
}

TEST_F(IconTest, TheBonusSymbolsSecondEndLetsTheSpinAddTheWheelsSum) {
    Answer answer;
    // Symbol 10 stands in the middle row on the second drum, so its icon takes part in this spin.
    answer.lines({2, 3, 4, 5, 6}, {6, 10, 4, 3, 2}, {7, 8, 9, 7, 8});
    answer.zelvoReal = Json{{"firstReal", 2}, {"secondReal", 9}};
    screen->startRotation(1);
    answerSpin(lastSpin(), answer);
    ASSERT_TRUE(runUntilStop());
    EXPECT_EQ(stops, 1);
    // The sum must already be in the model when the spin reports its stop.
    EXPECT_EQ(model()->mWinZelvo(), 2 + 9);
}

}  // namespace
}  // namespace zelvo::test
