// The state button with named pictures: where its pictures come from, its label alignment and
// the two switches that keep touches from its parents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/RemotePictures.h"
#include "platform/display/Director.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "utils/LoaderForTest.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {
namespace {

using platform::display::TouchEvent;
using test::pngOf;

// SetUp makes this the base path, and plain names are appended to it, so it has to end in a slash:
// "tab_up.png" is fetched from kBase + "tab_up.png".
const std::string kBase = "http://127.0.0.1/src_image/";

// The prefix alone decides what the five names are: "tab_" gives paths under the base, a prefix
// starting with http gives full URLs, and "game_peop_" gives atlas frame names, which carry ".png"
// as well.
TextStatesForButton names(const std::string& prefix) {
    TextStatesForButton n;
    n.up = prefix + "up.png";
    n.down = prefix + "down.png";
    n.over = prefix + "over.png";
    n.disabled = prefix + "dis.png";
    n.choosen = prefix + "ch.png";
    return n;
}

// Counts the calls of createStates() and then passes them on, so the button still builds its
// pictures as usual.
class CountingButton : public AnimatedButton {
public:
    int hooks = 0;

protected:
    void createStates() override {
        ++hooks;
        AnimatedButton::createStates();
    }
};

class AnimatedButtonTest : public test::RemoteFixture {
protected:
    void SetUp() override {
        // Pictures and a load queue left by an earlier test would be counted here, or answered
        // from a fetcher that is gone.
        LoaderForTest::dropCaches();
        // The base path is static and outlives the test, so the old value is kept here and put
        // back in TearDown.
        saved = ShowLoadPath::SRC_PATH;
        ShowLoadPath::SRC_PATH = kBase;
        for (const char* s : {"up", "down", "over", "dis", "ch"}) {
            // The two sets differ in size, 80 by 30 under the base and 60 by 60 under the full
            // URLs, so a picture's width tells which source it came from.
            fetcher.serve(kBase + "tab_" + s + ".png", pngOf(80, 30, 0x336699));
            fetcher.serve(std::string("http://127.0.0.1/chakra/next_") + s + ".png", pngOf(60, 60, 0x993366));
        }
    }
    void TearDown() override {
        // Dropped again at the end, because the queue and the textures made here are tied to this
        // fixture's fetcher, which goes away with the test.
        LoaderForTest::dropCaches();
        ShowLoadPath::SRC_PATH = saved;
    }
    std::string saved;
    platform::display::Director director{rt, 1100, 724};
};

TEST_F(AnimatedButtonTest, NamesArePathsUnderTheBaseFullUrlsFromTheServerOrAtlasFrames) {
    auto byPath = std::make_shared<CountingButton>();
    byPath->initClass(names("tab_"));
    auto fromServer = std::make_shared<CountingButton>();
    // The source, server or atlas, is chosen before initClass(), which is the call that turns the
    // names into pictures.
    fromServer->fromServer(true);
    fromServer->initClass(names("http://127.0.0.1/chakra/next_"));
    auto fromAtlas = std::make_shared<CountingButton>();
    fromAtlas->atlas("small_320");
    fromAtlas->initClass(names("game_peop_"));
    EXPECT_EQ(byPath->hooks, 1);
    EXPECT_EQ(fromServer->hooks, 1);
    // A button with an atlas builds its pictures without going through createStates(), so an
    // override of that hook is not run for it.
    EXPECT_EQ(fromAtlas->hooks, 0);
    EXPECT_EQ(fromAtlas->animatedView()->atlas(), "small_320");
    // Five states times two remote sets make 10 textures; the atlas button adds none to this
    // cache.
    ASSERT_TRUE(settle([&] { return LoaderForTest::sLoadedTexture().size() == 10; }));
    EXPECT_EQ(fetcher.fetches(kBase + "tab_up.png"), 1);
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/chakra/next_up.png"), 1);
    rt.runPosted();
    EXPECT_DOUBLE_EQ(byPath->view()->picture(vButton::UP)->width(), 80);  // shown once loaded
    EXPECT_DOUBLE_EQ(fromServer->view()->picture(vButton::UP)->width(), 60);
}

TEST_F(AnimatedButtonTest, LabelsAreLeftAlignedUnlessTold) {
    auto b = std::make_shared<AnimatedButton>();
    b->initClass(names("tab_"));
    b->text("FRIENDS");
    EXPECT_EQ(b->view()->label(vButton::UP)->textFormat().align, platform::canvas::TextAlign::Left);
    // Set after the text, so the alignment must reach a label that already exists.
    b->fontHalign("center");
    EXPECT_EQ(b->view()->label(vButton::UP)->textFormat().align, platform::canvas::TextAlign::Center);
}

TEST_F(AnimatedButtonTest, TheSwitchesKeepTouchesFromTheParent) {
    auto parent = director.stage().addChild(std::make_shared<platform::display::Sprite>());
    std::vector<std::string> heard;
    // The listener sits on the parent and asks for touches within it, so it hears what happens on
    // the button only if the event gets past the button.
    parent->addEventListener(TouchEvent::TOUCH, [&](platform::core::Event& e) {
        if (const auto* t = static_cast<TouchEvent&>(e).getTouch(parent.get())) heard.push_back(toString(t->phase()));
    });
    auto b = parent->addChild(std::make_shared<AnimatedButton>());
    b->initClass(names("tab_"));
    ASSERT_TRUE(settle([&] { return b->view()->picture(vButton::UP)->width() > 0; }));
    auto& stage = director.stage();

    b->stopPropagation(true);
    stage.pointerMove(10, 10, 0, true);
    stage.pointerDown(10, 10, 0, true);
    stage.pointerMove(12, 11, 0, true);
    stage.pointerUp(12, 11, 0, true);
    // The release is missing: this switch holds back only the end of the press, while hover, began
    // and moved still reach the parent.
    EXPECT_EQ(heard, (std::vector<std::string>{"hover", "began", "moved"}));

    heard.clear();
    // The first switch stays on, but it let "began" through above, so the silence that follows
    // comes from this one.
    b->stopTouchEvent(true);
    b->clicked(false);
    stage.pointerDown(10, 10, 1, false);
    stage.pointerUp(10, 10, 1, false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnimatedButtonTest, ANewNameSetKeepsTheTouchListenerAndThePointerResting) {
    auto b = director.stage().addChild(std::make_shared<AnimatedButton>());
    b->initClass(names("tab_"));
    ASSERT_TRUE(settle([&] { return b->view()->picture(vButton::UP)->width() > 0; }));
    auto& stage = director.stage();
    stage.pointerMove(10, 10, 0, true);  // the pointer comes to rest on the button
    // 20 steps of 21 ms make 420 ms. The fade must be over before the names change, or the alphas
    // read below could be values from the middle of it.
    for (int i = 0; i < 20; ++i) rt.advance(21);  // the fade to over runs out

    b->fromServer(true);
    b->initClass(names("http://127.0.0.1/chakra/next_"));  // as the next-chakra button does
    // Read right after initClass() with no time passing, so the new pictures must start in the
    // over look instead of fading into it.
    EXPECT_EQ(b->view()->picture(vButton::OVER)->alpha(), 1) << "the resting pointer keeps the over look";
    EXPECT_EQ(b->view()->picture(vButton::UP)->alpha(), 0);
    ASSERT_TRUE(settle([&] { return b->view()->picture(vButton::UP)->width() > 0; }));

    int clicks = 0;
    b->buttonClick([&] { ++clicks; });
    stage.pointerDown(10, 10, 0, true);
    stage.pointerUp(10, 10, 0, true);
    // A second touch listener left by the second initClass() would count this press twice.
    EXPECT_EQ(clicks, 1) << "one listener, one click";
    b->fromServer(false);
    b->initClass(names("tab_"));
    b->buttonClick([&] { ++clicks; });
    stage.pointerDown(10, 10, 0, true);
    stage.pointerUp(10, 10, 0, true);
    // The handler was given once more after the third initClass(), yet one press adds just one:
    // the handlers do not pile up.
    EXPECT_EQ(clicks, 2);

    // Away from the button, a new name set shows up.
    stage.pointerMove(600, 600, 0, true);
    // The pointer has left but the clock has not moved since, so the up look comes from
    // initClass() itself and not from a finished fade.
    b->initClass(names("tab_"));
    EXPECT_EQ(b->view()->picture(vButton::UP)->alpha(), 1);
    EXPECT_EQ(b->view()->picture(vButton::OVER)->alpha(), 0);
}

}  // namespace
}  // namespace zelvo
