// Spinning with the arrow keys, and the guards that refuse it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {
namespace {

// A game screen that records the spins it is asked for.
class RecordingGameMain : public GameMain {
public:
    // The base version is not called, so a recorded spin starts nothing in the model and the next
    // key press meets the same state.
    void startRotation(double direction, int useHotKey, int startLine) override {
        spins.push_back({direction, useHotKey});
        (void)startLine;
    }
    std::vector<std::pair<double, int>> spins;
};

class KeyboardControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives the controller, so a true left behind would silence the
        // keys in the next test.
        KeyboardController::sWriteChat = false;
        director.stage().addChild(keys);
    }
    void TearDown() override {
        KeyboardController::sWriteChat = false;
        MainServerVars::barrelRotation(std::nan(""));  // a locking spin turned the drums
    }

    // A ready screen: registered, its model stopped, no popup.
    std::shared_ptr<RecordingGameMain> readyScreen() {
        auto main = std::make_shared<RecordingGameMain>();
        main->preInit();
        main->initClass();
        return main;
    }

    // The director is built from the runtime, so `rt` has to be declared first; members are
    // destroyed in reverse order, which also keeps it alive longest.
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<KeyboardController> keys = std::make_shared<KeyboardController>();
};

TEST_F(KeyboardControllerTest, TheArrowsSpinBlueAndRedMarkedAsKeysAndOtherKeysDoNothing) {
    auto main = readyScreen();
    for (std::uint32_t code : {38u, 40u, 48u, 49u, 65u, 13u, 27u}) director.stage().keyDown(code);
    EXPECT_TRUE(main->spins.empty());
    director.stage().keyDown(37);
    director.stage().keyDown(39);
    // Code 37 asks for direction -1 and code 39 for 1, both with 1 as `useHotKey`.
    EXPECT_EQ(main->spins, (std::vector<std::pair<double, int>>{{-1.0, 1}, {1.0, 1}}));
    // The controller is a child of the stage only to hear keys, and must not take touches.
    EXPECT_FALSE(keys->touchable());
}

TEST_F(KeyboardControllerTest, GuardsRefuseTheSpin) {
    struct Case {
        const char* name;
        std::function<void(RecordingGameMain&)> arrange;
    } cases[] = {
        {"keys switched off (preloader, chat typing, bonus wheel)", [](RecordingGameMain&) { KeyboardController::sWriteChat = true; }},
        {"drums locked", [](RecordingGameMain& m) { m.model()->barrelStartRotation(1); }},
        {"popup open", [](RecordingGameMain& m) { m.popupWindows()->createPopub(PopupWindowsController::PAY_TABLE); }},
    };
    // Each case gets a fresh screen and a cleared flag, so a refusal comes from its own guard.
    // Without the reset, the flag set by the first case would also refuse the keys in the other
    // two.
    for (const auto& c : cases) {
        KeyboardController::sWriteChat = false;
        auto main = readyScreen();
        c.arrange(*main);
        director.stage().keyDown(37);
        director.stage().keyDown(39);
        EXPECT_TRUE(main->spins.empty()) << c.name;
    }
}

TEST_F(KeyboardControllerTest, BeforeTheGameScreenExistsKeysAreHarmless) {
    // The facade itself can be called without a screen, but its model is null, which is the state
    // the key handler has to cope with here.
    ASSERT_EQ(GameMain::main()->model(), nullptr);  // an empty facade: no screen yet
    director.stage().keyDown(37);
    director.stage().keyDown(39);
    auto main = readyScreen();
    // The earlier presses were dropped, not queued: a screen that appears later does not receive
    // them.
    EXPECT_TRUE(main->spins.empty());
}

TEST_F(KeyboardControllerTest, KeysSpinAgainOnceTheWheelOrThePopupHasGone) {
    auto main = readyScreen();
    KeyboardController::sWriteChat = true;  // the bonus wheel opens
    director.stage().keyDown(37);
    KeyboardController::sWriteChat = false;  // and is removed
    auto bonus = main->popupWindows()->createPopub(PopupWindowsController::BALANCING_BONUS);
    director.stage().keyDown(37);
    main->popupWindows()->dellPopub(bonus);
    director.stage().keyDown(39);
    // The refused presses both use 37 and the accepted one uses 39, so the single entry with
    // direction 1 also tells which press got through.
    EXPECT_EQ(main->spins, (std::vector<std::pair<double, int>>{{1.0, 1}}));
}

TEST_F(KeyboardControllerTest, OffTheStageTheControllerHearsNoKeys) {
    auto main = readyScreen();
    // The fixture still holds the controller, so the silence comes from its being off the stage
    // and not from its destruction.
    director.stage().removeChild(keys.get());
    director.stage().keyDown(37);
    EXPECT_TRUE(main->spins.empty());
}

}  // namespace
}  // namespace zelvo
