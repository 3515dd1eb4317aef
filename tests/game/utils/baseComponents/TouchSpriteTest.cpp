// The tap sprite: a tap is a touch of at most 500 ms, reported only while `touchable` is on, by
// one handler however often it is switched on; roll-over and roll-out; nothing after dispose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/TouchSteps.h"
#include "game/utils/FrameFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "utils/baseComponents/touch/TouchSprite.h"

namespace zelvo::test {
namespace {

using platform::display::Quad;
using platform::display::TouchEvent;

// A 100 x 100 sprite at (100, 100) whose callbacks write what they heard.
class TouchSpriteTest : public FrameFixture {
protected:
    void SetUp() override {
        sprite->addChild(std::make_shared<Quad>(100, 100));
        sprite->x(100);
        sprite->y(100);
        director.stage().addChild(sprite);
        sprite->touchCallback([this](TouchEvent&) { heard.push_back("tap"); });
        sprite->onRollOverCallback([this](TouchEvent&) { heard.push_back("over"); });
        sprite->onRollOutCallback([this](TouchEvent& e) { heard.push_back(e.getTouch(sprite.get()) ? "out?" : "out"); });
    }
    void play(const std::vector<TouchStep>& steps) { test::play(director.stage(), rt, steps); }

    std::shared_ptr<TouchSprite> sprite = std::make_shared<TouchSprite>();
    std::vector<std::string> heard;
};

TEST_F(TouchSpriteTest, ATapEndsWithinFiveHundredMillisecondsWhereverTheFingerWent) {
    sprite->touchable(true);
    struct Case {
        std::vector<TouchStep> steps;
        bool tap;
    };
    const Case cases[] = {
        {{down(150, 150), wait(500), up(150, 150)}, true},
        {{down(150, 150), wait(501), up(150, 150)}, false},
        {{down(150, 150), move(600, 600), wait(200), up(600, 600)}, true},
        {{down(150, 150), wait(250), move(160, 150), wait(251), up(160, 150)}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        heard.clear();
        play(cases[i].steps);
        EXPECT_EQ(heard, cases[i].tap ? std::vector<std::string>{"tap"} : std::vector<std::string>{});
    }
}

TEST_F(TouchSpriteTest, NothingIsReportedUntilTouchableAndOneHandlerHoweverOftenItIsSet) {
    play({move(150, 150, true), move(500, 500, true), down(150, 150), up(150, 150)});
    EXPECT_TRUE(heard.empty());
    sprite->touchable(true);
    sprite->touchable(true);
    EXPECT_TRUE(sprite->touchable());
    play({move(150, 150, true), move(155, 150, true), move(500, 500, true), down(150, 150), up(150, 150)});
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "out", "tap"}));
    heard.clear();
    sprite->touchable(false);
    EXPECT_FALSE(sprite->touchable());
    EXPECT_FALSE(sprite->hasEventListener(TouchEvent::TOUCH));
    play({down(150, 150), up(150, 150)});
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchSpriteTest, DisposeClearsTheCallbacksAndTheHandler) {
    sprite->touchable(true);
    // Disposed from inside its own tap callback: the callback runs to its end.
    sprite->touchCallback([this](TouchEvent&) {
        sprite->dispose();
        heard.push_back("tap, then disposed");
    });
    play({down(150, 150), up(150, 150)});
    EXPECT_EQ(heard, (std::vector<std::string>{"tap, then disposed"}));
    EXPECT_FALSE(sprite->touchCallback());
    EXPECT_FALSE(sprite->onRollOverCallback());
    EXPECT_FALSE(sprite->onRollOutCallback());
    sprite->touchable(true);  // a disposed sprite listens no more
    EXPECT_FALSE(sprite->hasEventListener(TouchEvent::TOUCH));
}

}  // namespace
}  // namespace zelvo::test
