/*
 * Turns arrow keys into spin requests: the listener passes on the key code, onKeyDown() picks the
 * direction, and startRotation() goes through its refusals before it calls the game screen.
 */
#include "utils/baseComponents/KeyboardController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/display/Events.h"

namespace zelvo {

using platform::display::KeyboardEvent;

KeyboardController::KeyboardController() {
    touchable(false);
    // Keys are broadcast to the objects of the stage's tree: this one hears them while it is there.
    addEventListener(KeyboardEvent::KEY_DOWN, [this](platform::core::Event& e) {
        if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) onKeyDown(key->keyCode());
    });
}

void KeyboardController::onKeyDown(std::uint32_t keyCode) {
    if (keyCode == KEY_LEFT) startRotation(-1);
    else if (keyCode == KEY_RIGHT) startRotation(1);
}

void KeyboardController::startRotation(double direction) {
    if (sWriteChat) return;
    const auto main = GameMain::main();
    // Has to come first, since the checks below go through both pointers.
    if (!main || !main->model()) return;
    if (main->model()->isBarrelLocked()) return;
    // A missing popup controller counts as no popup open.
    if (auto popups = main->popupWindows(); popups && popups->popupOpen()) return;
    main->startRotation(direction, 1);
}

}  // namespace zelvo
