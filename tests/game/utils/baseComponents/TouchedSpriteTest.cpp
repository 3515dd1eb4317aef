// The tappable-picture base: its press machine through drags within and beyond the tolerance,
// the order of "triggered" and `click`, the unclickable sprite, an unexpected phase, and what its
// disposal frees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/support/RemotePictures.h"
#include "game/support/TouchSteps.h"
#include "game/utils/FrameFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/components/images/ExternalImage.h"
#include "utils/baseComponents/TouchedSprite/TouchedSprite.h"

namespace zelvo::test {
namespace {

using platform::display::Cursor;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Log = std::vector<std::string>;

// A 100 x 100 picture at (100, 100) that writes its hooks into a log its parent shares.
class Picture : public TouchedSprite {
public:
    explicit Picture(Log& log) : log_(log) { addChild(std::make_shared<Quad>(100, 100)); }
    using TouchedSprite::mIsDown;

protected:
    void upState() override { log_.push_back("up"); }
    void overState() override { log_.push_back("over"); }
    void downState() override { log_.push_back("down"); }
    void click() override { log_.push_back(mIsDown ? "click" : "click after the press ended"); }

private:
    Log& log_;
};

class TouchedSpriteTest : public FrameFixture {
protected:
    void SetUp() override {
        director.stage().addChild(parent);
        parent->addChild(picture);
        picture->x(100);
        picture->y(100);
        parent->addEventListener(TouchedSprite::TRIGGERED, [this] { log.push_back("parent heard triggered"); });
    }
    void play(const std::vector<TouchStep>& steps) { test::play(director.stage(), rt, steps); }

    Log log;
    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Picture> picture = std::make_shared<Picture>(log);
};

TEST_F(TouchedSpriteTest, ADragKeepsThePressedLookWithinTenPixelsAndEveryReleaseTriggers) {
    struct Case {
        const char* what;
        std::vector<TouchStep> steps;
        Log expected;
    };
    const Log release = {"up", "parent heard triggered", "click"};
    auto then = [&](Log head) {
        head.insert(head.end(), release.begin(), release.end());
        return head;
    };
    const std::vector<Case> cases = {
        {"a tap", {down(150, 150), up(150, 150)}, then({"down"})},
        {"10 px right of the bounds", {down(150, 150), move(205, 150), move(210, 150), up(210, 150)}, then({"down"})},
        {"10 px above", {down(150, 150), move(150, 90), up(150, 90)}, then({"down"})},
        {"11 px right: the up look during the drag", {down(150, 150), move(211, 150), up(211, 150)},
         then({"down", "up"})},
        {"11 px below, and back inside", {down(150, 150), move(150, 211), move(150, 150), up(150, 150)},
         then({"down", "up"})},
        {"far away", {down(150, 150), move(900, 700), up(900, 700)}, then({"down", "up"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        play(c.steps);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(picture->mIsDown);
    }
}

TEST_F(TouchedSpriteTest, HoverShowsTheOverLookAndTheHandUntilThePointerLeaves) {
    auto& stage = director.stage();
    play({move(150, 150, true)});
    EXPECT_EQ(log, (Log{"over"}));
    EXPECT_EQ(stage.cursor(), Cursor::Hand);
    play({move(500, 500, true)});
    EXPECT_EQ(log, (Log{"over", "up"}));
    EXPECT_EQ(stage.cursor(), Cursor::Arrow);
}

TEST_F(TouchedSpriteTest, AnUnclickableSpriteLeavesLookAndCursorAndNeverTriggers) {
    picture->clicked(false);
    auto& stage = director.stage();
    play({move(150, 150, true), down(150, 150, true), move(400, 150, true), up(400, 150, true), move(150, 150, true),
          move(600, 600, true)});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stage.cursor(), Cursor::Auto);
    picture->clicked(true);
    play({down(150, 150), up(150, 150)});
    EXPECT_EQ(log, (Log{"down", "up", "parent heard triggered", "click"}));
}

TEST_F(TouchedSpriteTest, AnUnexpectedPhaseClearsThePress) {
    play({down(150, 150)});
    // A second "began" for the pressed sprite (a touch the stage lost the end of).
    Touch again(5, TouchPhase::BEGAN, 150, 150, false);
    again.target(picture);
    TouchEvent event({again});
    picture->dispatchEvent(event);
    EXPECT_FALSE(picture->mIsDown);
    play({up(150, 150)});  // a release without a press
    EXPECT_EQ(log, (Log{"down", "up", "up"}));
}

TEST_F(TouchedSpriteTest, ADisposedSpriteHearsNothingAndATriggeredParentMayDisposeIt) {
    parent->addEventListener(TouchedSprite::TRIGGERED, [this] { picture->dispose(); });
    play({down(150, 150), up(150, 150)});
    EXPECT_EQ(log, (Log{"down", "up", "parent heard triggered"}));  // no click on a disposed sprite
    EXPECT_EQ(picture->numChildren(), 0);
    play({move(150, 150, true), down(150, 150, true), up(150, 150, true)});
    EXPECT_EQ(log.size(), 3u);
}

// Disposal frees the sprite's own children; a picture of the shared remote cache gives back only
// its reference, so another holder keeps drawing the texture.
class TouchedSpriteDisposeTest : public RemoteFixture {
protected:
    // A cache an earlier test left may hold the name as queued on a fetcher gone with that test.
    void SetUp() override { DynamicAssets::dropInstance(); }
    void TearDown() override { DynamicAssets::dropInstance(); }
};

TEST_F(TouchedSpriteDisposeTest, ASharedRemotePictureStaysForItsOtherHolders) {
    const std::string url = "http://127.0.0.1/res/amulets/amulet_3.png";
    fetcher.serve(url, pngOf(30, 30, 0x22AA44));
    Log log;
    auto sprite = std::make_shared<Picture>(log);
    auto own = sprite->addChild(std::make_shared<ExternalImage>());
    auto other = std::make_shared<ExternalImage>();
    own->init(url);
    other->init(url);
    rt.advance(200);
    ASSERT_TRUE(settle([&] { return own->image() && other->image(); }));
    auto texture = other->image()->texture();

    sprite->dispose();
    EXPECT_TRUE(own->disposed());
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_FALSE(sprite->hasEventListener(TouchEvent::TOUCH));
    EXPECT_FALSE(texture->disposed());
    EXPECT_EQ(other->image()->texture(), texture);
    other->dispose();
}

}  // namespace
}  // namespace zelvo::test
