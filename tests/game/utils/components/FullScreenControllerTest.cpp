// The full-screen prompt: it shows only on a stage narrower than 500 px, one for the run, and
// each of its three choices takes it away with one "close"; the welcome step never shows it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <cstdlib>

#include "core/commands/SerialCommand.h"
#include "core/game/welcome/commands/FullScreenCommand.h"
#include "game/gameViews/GeneratedArt.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/render/DisplayRenderer.h"
#include "ui/components/buttons/LinkButton.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/components/fullscreen/FullScreenController.h"
#include "utils/components/fullscreen/FullScreenView.h"

namespace zelvo {
namespace {

class FullScreenControllerTest : public ::testing::Test {
protected:
    void TearDown() override { FullScreenController::dropInstance(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advance(21);
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 480, 724};
};

TEST_F(FullScreenControllerTest, ShowsOnlyOnAStageNarrowerThan500) {
    const auto prompt = FullScreenController::getInstance();
    EXPECT_EQ(FullScreenController::getInstance(), prompt);
    struct Case {
        double width;
        bool shows;
    } cases[] = {{320, true}, {499, true}, {500, false}, {965, false}, {1100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        director.stage().resize(c.width, 724);
        EXPECT_EQ(prompt->show(), c.shows);
        EXPECT_EQ(prompt->shown(), c.shows);
        if (!c.shows) continue;
        const auto& view = prompt->view();
        EXPECT_EQ(view->parent(), &director.stage());
        EXPECT_EQ(view->x(), (c.width - FullScreenView::PANEL_WIDTH) / 2);
        // An open prompt stays as it is.
        EXPECT_TRUE(prompt->show());
        EXPECT_EQ(prompt->view(), view);
        prompt->dispose();
    }
}

TEST_F(FullScreenControllerTest, EachChoiceTakesThePromptAwayWithOneClose) {
    const auto prompt = FullScreenController::getInstance();
    int closes = 0;
    prompt->addEventListener(FullScreenController::CLOSE, [&] { ++closes; });
    const std::function<void(FullScreenView&)> choices[] = {
        [](FullScreenView& v) { v.closeButton()->dispatchEventWith(SmallWindowCloseButton::TRIGGERED); },
        [](FullScreenView& v) { v.goButton()->dispatchEventWith(SmallGoldButton::TRIGGERED); },
        [](FullScreenView& v) { v.noThanks()->dispatchEventWith(LinkButton::TRIGGERED); },
    };
    int expected = 0;
    for (const auto& choose : choices) {
        ASSERT_TRUE(prompt->show());
        const auto view = prompt->view();
        EXPECT_EQ(view->goButton()->label(), "Go full screen");
        frames(3);
        choose(*view);
        EXPECT_EQ(closes, ++expected);
        EXPECT_FALSE(prompt->shown());
        EXPECT_EQ(view->parent(), nullptr);
        // The freed view hears no more presses, and a late choice closes nothing.
        prompt->noThanks();
        frames(3);
        EXPECT_EQ(closes, expected);
    }
}

TEST_F(FullScreenControllerTest, TheWelcomeStepShowsNoPromptEvenOnANarrowStage) {
    auto chain = std::make_shared<SerialCommand>("welcome");
    auto step = std::make_shared<FullScreenCommand>();
    bool completed = false;
    step->addEventListener(Command::COMPLETE, [&] { completed = true; });
    chain->add(step);
    chain->start();
    rt.advance(0);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(FullScreenController::getInstance()->shown());
    EXPECT_EQ(director.stage().numChildren(), 0);
}

// Drawn headless on a phone-narrow stage: the dark panel with its white message, the gold button.
// Set ZELVO_SCREEN_SHOTS to a folder to keep the picture (fullscreen_prompt.png).
TEST_F(FullScreenControllerTest, ThePromptDrawnOnANarrowStage) {
    test::loadGeneratedArt();
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, 480, 724});
    platform::render::DisplayRenderer painter(renderer);
    const auto prompt = FullScreenController::getInstance();
    ASSERT_TRUE(prompt->show());
    frames(2);
    auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
        platform::render::savePng(shot, std::string(dir) + "/fullscreen_prompt.png");
    const auto& view = *prompt->view();
    const auto rgb = [&](double x, double y) { return shot.at(int(view.x() + x), int(view.y() + y)) & 0xFFFFFF; };
    const auto red = [](std::uint32_t p) { return int(p >> 16); };
    const auto blue = [](std::uint32_t p) { return int(p & 0xFF); };
    // The panel's dark fill near its left edge, away from the text.
    EXPECT_LT(red(rgb(8, FullScreenView::PANEL_HEIGHT / 2.0)), 0x40);
    // Some white message text on it.
    int white = 0;
    for (int y = 38; y < 98; ++y)
        for (int x = 20; x < FullScreenView::PANEL_WIDTH - 20; ++x)
            if (rgb(x, y) == 0xFFFFFF) ++white;
    EXPECT_GT(white, 50);
    // The gold button: much more red than blue in its middle.
    const auto& go = *view.goButton();
    const auto gold = rgb(go.x() + 8, go.y() + go.height() / 2);
    EXPECT_GT(red(gold) - blue(gold), 60) << std::hex << gold;
}

}  // namespace
}  // namespace zelvo
