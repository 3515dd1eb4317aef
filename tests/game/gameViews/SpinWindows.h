#pragma once
// Plays through the windows a spin opens, as the player does, with pointer presses on the stage:
// the bonus wheel's "O-O-Osh" while its wheels turn, then "OK" once its win panel shows; the
// new-chakra window's "OK" once its chakra's record is in (waited for once, without moving the
// clock; a record that does not come leaves the close button); the balancing bonus window's
// "Collect" once its ceremony is over; the amulet award's "OK"; the free-silver window's close
// button (it opens at the end of a spin). Tests that spin call it while
// they run the clock, so that no window keeps a spin from ending.

#include <functional>
#include <memory>

#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/Bonus/ReelOoosh.h"
#include "gameViews/Bonus/ZelvoReelController.h"
#include "gameViews/Bonus/ZelvoReelWinIfomation.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraView.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowView.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverView.h"
#include "platform/controls/Control.h"
#include "platform/display/DisplayObject.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/CBlinckButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo::test {

// A press and release at the middle of `target` as the stage sees it.
inline void tapOn(platform::display::Stage& stage, platform::display::DisplayObject& target) {
    if (auto* control = dynamic_cast<platform::controls::Control*>(&target)) control->validate();
    const auto bounds = target.getBounds(&stage);
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
}

// The open bonus wheel window of the screen, or none.
inline std::shared_ptr<ZelvoReelController> openWheel(GameMain& screen) {
    const auto bonus = screen.bonusGame();
    return bonus ? bonus->window() : nullptr;
}

// A tap on the button; where the tap finds nothing to press (a test without the art draws the
// button with no size), the button's own click.
inline void press(platform::display::Stage& stage, cButton& button, const std::function<bool()>& pressed) {
    tapOn(stage, button);
    if (pressed()) return;
    if (auto click = button.buttonClick()) click();
}

// The open new-chakra window of the screen, or none.
inline std::shared_ptr<CongratulationsNewChakraController> openNewChakra(GameMain& screen) {
    const auto popups = screen.popupWindows();
    return popups ? std::dynamic_pointer_cast<CongratulationsNewChakraController>(
                        popups->checkExist(PopupWindowsController::NEW_CHAKRA))
                  : nullptr;
}

// Presses "OK" on the new-chakra window once its record is in; whether a window was there.
inline bool pressThroughNewChakra(GameMain& screen, platform::display::Stage& stage) {
    const auto window = openNewChakra(screen);
    const auto view = window ? window->windowView() : nullptr;
    if (!view) return false;
    static std::weak_ptr<CongratulationsNewChakraController> waited;
    if (!view->hasContent() && waited.lock() != window) {
        waited = window;
        if (auto* rt = platform::core::Runtime::current()) rt->waitFor([&] { return view->hasContent(); }, 10000);
    }
    const std::weak_ptr<CongratulationsNewChakraController> open = window;
    const auto gone = [&screen, open] { return openNewChakra(screen) != open.lock(); };
    if (view->hasContent()) {
        tapOn(stage, *view->okButton());
    } else if (const auto close = view->closeButton()) {
        tapOn(stage, *close);
    }
    if (!gone()) window->close();
    return true;
}

// The open popup of the kind as its class, or none.
template <class T>
std::shared_ptr<T> openPopup(GameMain& screen) {
    const auto popups = screen.popupWindows();
    return popups ? std::dynamic_pointer_cast<T>(popups->checkExist(PopupKind::of<T>())) : nullptr;
}

// One press on what the open spin window offers next; whether it pressed anything.
inline bool pressThroughSpinWindows(GameMain& screen, platform::display::Stage& stage) {
    if (pressThroughNewChakra(screen, stage)) return true;
    if (const auto balancing = openPopup<BalancingBonusController>(screen)) {
        if (!balancing->waiting() || !balancing->collectButton()) return false;
        const std::weak_ptr<BalancingBonusController> open = balancing;
        press(stage, *balancing->collectButton(), [open] { return open.expired() || open.lock()->disposed(); });
        return true;
    }
    if (const auto award = openPopup<CongratulationsWindowController>(screen)) {
        const auto view = std::dynamic_pointer_cast<CongratulationsWindowView>(award->view());
        if (!view || !view->okButton()) return false;
        const std::weak_ptr<CongratulationsWindowController> open = award;
        press(stage, *view->okButton(), [open] { return open.expired() || open.lock()->disposed(); });
        return true;
    }
    if (const auto silver = openPopup<GiftSendSilverController>(screen)) {
        const auto view = silver->silverView();
        if (!view || !view->closeButton()) return false;
        const std::weak_ptr<GiftSendSilverController> open = silver;
        tapOn(stage, *view->closeButton());
        if (!open.expired() && !open.lock()->disposed()) silver->close();
        return true;
    }
    const auto wheel = openWheel(screen);
    if (!wheel) return false;
    if (const auto ooosh = wheel->ooosh(); ooosh && ooosh->visible() && !ooosh->pressed() && ooosh->button()) {
        press(stage, *ooosh->button(), [ooosh] { return ooosh->pressed(); });
        return true;
    }
    if (const auto win = wheel->winInformation(); win && win->visible() && win->okButton()) {
        const auto button = win->okButton();
        const std::weak_ptr<ZelvoReelController> open = wheel;
        press(stage, *button, [&screen, open] { return openWheel(screen) != open.lock(); });
        return true;
    }
    return false;
}

}  // namespace zelvo::test
