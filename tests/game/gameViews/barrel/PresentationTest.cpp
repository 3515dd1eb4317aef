// The spin presentation: scatter flights, the bonus symbol, the win cycle with its line pictures,
// and the drag of a drum that starts a spin.

#include <gtest/gtest.h>

#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/BarrelModel.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/winLines/WinLineImg.h"
#include "gameViews/barrel/winLines/WinLines.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace zelvo::test {
namespace {

class PresentationTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        screen->barrel()->updateVadar();
        countStops();
    }
    const std::vector<std::shared_ptr<BarrelVadarLineController>>& lines() const {
        return screen->barrel()->barrelVadar()->lines();
    }
    static Json win(int line, int count) { return Json{{"line", line}, {"slot_count", count}, {"slot", 3}, {"silver", 5}}; }
};

TEST_F(PresentationTest, WithNothingToPresentTheSpinEndsWhenTheDrumsStand) {
    spinUntilStand(Answer{}, 1);
    EXPECT_EQ(model()->gameState(), "stop");
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(screen->barrel()->winLines()->lines().empty());
}

TEST_F(PresentationTest, ScattersOfTheSpinsColourFlyHalfASecondApart) {
    struct Case {
        int direction;
        bool storm;
        int flights;
    };
    // Drum faces 0..2 show [third, second, fist]: two blue scatters and two red ones.
    Answer answer;
    answer.lines({0, 2, 3, 1, 4}, {5, 1, 6, 7, 0}, {8, 9, 2, 3, 4});
    answer.totalZelvo = 100;
    const Case cases[] = {{-1, false, 2}, {1, false, 2}, {1, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " storm " << c.storm);
        answer.storm = c.storm;
        const int before = stops;
        spinUntilStand(answer, c.direction);
        if (c.storm) {
            EXPECT_TRUE(stormLook());
        }
        EXPECT_EQ(CreateNewZelvoEffect::flying(), 1);  // the first leaves at once
        // The points effect ends when the last point lands: 0.5 s apart, 1.25 s in flight (to
        // the display frame that ends the flight's tweens).
        const int endMs = 500 * (c.flights - 1) + 1250;
        ms(endMs - 25);
        EXPECT_EQ(model()->mZelvoEffectEnded(), false);
        EXPECT_EQ(model()->mWinZelvo(), c.flights - 1);
        ms(50);
        EXPECT_EQ(stops, before + 1);
        EXPECT_EQ(model()->mWinZelvo(), c.flights);
        EXPECT_EQ(shownZelvo(), c.flights);
        EXPECT_FALSE(MainServerVars::storm());  // the storm look ends with the points effect
    }
}

TEST_F(PresentationTest, ABonusSymbolOpensTheWheel3000MsAfterTheDrumsStand) {
    Answer answer;
    answer.lines({2, 3, 4, 5, 6}, {6, 10, 4, 3, 2}, {7, 8, 9, 7, 8});
    spinUntilStand(answer, 1);
    EXPECT_EQ(model()->gameState(), "play_win");
    ms(2990);
    EXPECT_EQ(screen->bonusGame()->countRun(), 0);
    ms(10);
    EXPECT_EQ(screen->bonusGame()->countRun(), 1);
    EXPECT_EQ(stops, 0);  // the wheel is open
    EXPECT_TRUE(runUntilStop());
    EXPECT_EQ(stops, 1);
}

TEST_F(PresentationTest, TheWinCyclePlaysEachLineFor44FramesThenBlinksAllLinesAndRepeats) {
    Answer answer;
    answer.wins = {win(1, 5), win(4, 3), win(17, 2), win(18, 5)};  // line 18 does not exist
    spinUntilStand(answer, 1);
    const auto& barrel = *screen->barrel();
    const auto& cycle = *barrel.model();
    const auto& layer = *barrel.winLines();
    ASSERT_EQ(cycle.wins().size(), 3u);
    EXPECT_TRUE(cycle.mPlayWin());
    // The first picture comes when the first line's 44 frames are counted (the count starts on
    // the frame on which the drums stood); the others follow 44 frames apart.
    int waited = 0;
    while (layer.lines().empty() && waited < 60) {
        frames(1);
        ++waited;
    }
    EXPECT_GE(waited, 43);
    EXPECT_LE(waited, 44);
    EXPECT_FALSE(layer.lines()[0]->visible());
    frames(43);
    EXPECT_EQ(layer.lines().size(), 1u);
    frames(1);
    EXPECT_EQ(layer.lines().size(), 2u);
    frames(43);
    EXPECT_FALSE(model()->mFirstAnimationWinEnded());
    EXPECT_EQ(stops, 0);
    frames(1);  // the third line's frames: every picture blinks, the first pass is over
    EXPECT_EQ(layer.lines().size(), 3u);
    for (const auto& picture : layer.lines()) {
        EXPECT_TRUE(picture->visible());
        EXPECT_EQ(picture->phase(), WinLineImg::Phase::Pulse);
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(model()->gameState(), "stop");
    frames(15);
    EXPECT_NEAR(layer.lines()[0]->alpha(), 1.0, 1e-9);
    frames(16);
    EXPECT_EQ(layer.lines()[0]->phase(), WinLineImg::Phase::Rise);
    ms(3800 - 31 * 1000 / 48);
    // The second pass makes no new pictures; the cycle goes on after the spin's end.
    frames(3 * 44 + 5);
    EXPECT_EQ(layer.lines().size(), 3u);
    EXPECT_TRUE(cycle.mPlayWin());

    // The next spin's start removes every picture at once.
    screen->startRotation(1);
    EXPECT_TRUE(layer.lines().empty());
    EXPECT_FALSE(cycle.mPlayWin());
    frames(200);
    EXPECT_TRUE(layer.lines().empty());
}

TEST_F(PresentationTest, ALineBlinksThroughPulseRiseHoldAndFall) {
    WinLineImg picture;
    director.stage().addChild(std::shared_ptr<WinLineImg>(&picture, [](WinLineImg*) {}));
    picture.startAnimation();
    std::vector<double> pulse;
    for (int f = 0; f < 31; ++f) {
        frames(1);
        pulse.push_back(picture.alpha());
    }
    EXPECT_NEAR(pulse[14], 1.0, 1e-9);
    EXPECT_NEAR(pulse[29], 0.0, 1e-9);
    EXPECT_EQ(picture.phase(), WinLineImg::Phase::Rise);
    frames(15);
    EXPECT_EQ(picture.phase(), WinLineImg::Phase::Hold);
    EXPECT_EQ(picture.alpha(), 1.0);
    ms(1990);
    EXPECT_EQ(picture.phase(), WinLineImg::Phase::Hold);
    ms(10);
    frames(15);
    EXPECT_EQ(picture.phase(), WinLineImg::Phase::Idle);
    EXPECT_NEAR(picture.alpha(), 0.0, 1e-9);
    picture.removeFromParent();
}

// Drags on drum 2: moves of the finger (+1 right, -1 left, 0 straight up or down), the release
// time, and whether a spin starts (and which way).
TEST_F(PresentationTest, ADragStartsASpinOnlyWhenFarOrQuickEnough) {
    struct Case {
        const char* what;
        std::vector<int> moves;
        int releaseMs;
        int spin;  // 0: none
    };
    const std::vector<Case> cases = {
        {"25 degrees right, quick", std::vector<int>(13, 1), 1500, 1},
        {"25 degrees right, late", std::vector<int>(13, 1), 2500, 0},
        {"45 degrees left, late", std::vector<int>(23, -1), 2500, -1},
        {"15 degrees right, quick", std::vector<int>(8, 1), 500, 0},
        {"no sideways move", std::vector<int>(30, 0), 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model()->initClass();
        auto& drum = *lines()[2];
        ASSERT_FALSE(drum.movStatus());
        for (const auto& line : lines()) line->view()->stafPosition(56);
        const double start = drum.view()->stafPosition();
        drum.touchDown();
        double x = 500;
        for (int m : c.moves) {
            const double previous = x;
            x += 3 * m;
            drum.touchMove(x, previous);
        }
        ms(c.releaseMs);
        drum.touchUp();
        if (c.spin != 0) {
            EXPECT_EQ(model()->gameState(), "barrel_move");
            EXPECT_EQ(drum.direction(), c.spin);
            EXPECT_TRUE(drum.movStatus());  // the dragged drum starts first
            EXPECT_FALSE(lines()[0]->movStatus());
            failSpin();
            ASSERT_TRUE(runUntilStop());
            closePopups();
            continue;
        }
        EXPECT_EQ(model()->gameState(), "stop");
        frames(20);
        EXPECT_DOUBLE_EQ(drum.view()->stafPosition(), start);
        for (const auto& line : lines()) EXPECT_DOUBLE_EQ(line->view()->stafPosition(), 56);
    }
}

// The machine with pictures on its faces, so that a finger on the stage finds a drum.
class DrumTouchTest : public PresentationTest {
protected:
    void SetUp() override {
        BarrelArt::install({[](const std::string&) {
                                return std::make_shared<platform::display::Image>(
                                    platform::display::Texture::fromColor(120, 100, 0xFF336699));
                            },
                            nullptr});
        PresentationTest::SetUp();
    }
    void TearDown() override {
        PresentationTest::TearDown();
        BarrelArt::install({});
    }
};

// The drag of the table above by touches on the stage, which reach the drum through its view's
// touch injector: 13 moves of 3 px to the right; the finger may leave the drum before it lifts.
TEST_F(DrumTouchTest, ADragOnTheDrumsViewSpinsThroughItsInjector) {
    struct Case {
        const char* what;
        double downwardsPerMove;  // 15 px a move carries the finger 195 px below, off the drum
        int releaseMs;
        int spin;
    };
    const Case cases[] = {
        {"quick, lifted on the drum", 0, 1500, 1},
        {"quick, lifted after leaving the drum", 15, 1500, 1},
        {"late", 0, 2500, 0},
        {"late, lifted after leaving the drum", 15, 2500, 0},
    };
    auto& stage = director.stage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model()->initClass();
        auto& drum = *lines()[2];
        for (const auto& line : lines()) line->view()->stafPosition(56);
        const auto bounds = drum.view()->getBounds(&stage);
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        auto* hit = stage.hitTest({x, y}, true);
        ASSERT_NE(hit, nullptr);
        ASSERT_TRUE(hit == drum.view().get() || drum.view()->contains(hit)) << "the drum is under the finger";
        stage.pointerDown(x, y, 0, false);
        EXPECT_TRUE(drum.dragging());
        for (int i = 0; i < 13; ++i) stage.pointerMove(x += 3, y += c.downwardsPerMove, 0, false);
        EXPECT_EQ(c.downwardsPerMove > 0, !bounds.contains(x, y));
        ms(c.releaseMs);
        stage.pointerUp(x, y, 0, false);
        EXPECT_FALSE(drum.dragging());
        if (c.spin != 0) {
            EXPECT_EQ(model()->gameState(), "barrel_move");
            EXPECT_EQ(drum.direction(), c.spin);
            failSpin();
            ASSERT_TRUE(runUntilStop());
            closePopups();
            continue;
        }
        EXPECT_EQ(model()->gameState(), "stop");
        frames(20);
        for (const auto& line : lines()) EXPECT_DOUBLE_EQ(line->view()->stafPosition(), 56);
    }
}

TEST_F(PresentationTest, NeighboursFollowAFingerLessTheFurtherTheyAre) {
    auto& drum = *lines()[2];
    drum.touchDown();
    drum.touchMove(510, 500);
    const double expected[] = {56 + 2 - 2 / 2.2, 56 + 2 - 1 / 2.2, 58, 56 + 2 - 1 / 2.2, 56 + 2 - 2 / 2.2};
    for (int d = 0; d < 5; ++d) EXPECT_NEAR(lines()[d]->view()->stafPosition(), expected[d], 1e-9) << d;
    EXPECT_TRUE(lines()[0]->view()->isStatic());
}

TEST_F(PresentationTest, AReversedLastMoveStepsBackTheOtherWayAndSpinsThatWay) {
    auto& drum = *lines()[2];
    drum.touchDown();
    double x = 500;
    for (int i = 0; i < 18; ++i, x -= 3) drum.touchMove(x - 3, x);  // 36 degrees left
    drum.touchMove(x + 3, x);                                        // then right: 34 left in all
    ms(2500);
    drum.touchUp();  // late and under 40 degrees: no spin; it steps back up to 56
    EXPECT_EQ(model()->gameState(), "stop");
    frames(1);
    EXPECT_DOUBLE_EQ(drum.view()->stafPosition(), 56 - 34 + 5);
    frames(10);
    EXPECT_DOUBLE_EQ(drum.view()->stafPosition(), 56);

    drum.touchDown();
    x = 500;
    for (int i = 0; i < 18; ++i, x -= 3) drum.touchMove(x - 3, x);
    drum.touchMove(x + 3, x);
    drum.touchUp();  // quick and over 20 degrees: the last move's direction
    EXPECT_EQ(model()->gameState(), "barrel_move");
    EXPECT_EQ(drum.direction(), 1);
}

TEST_F(PresentationTest, TouchesWhileTheDrumsTurnAreIgnored) {
    screen->startRotation(1);
    ms(900);
    auto& drum = *lines()[2];
    drum.touchDown();
    EXPECT_FALSE(drum.dragging());
}

}  // namespace
}  // namespace zelvo::test
