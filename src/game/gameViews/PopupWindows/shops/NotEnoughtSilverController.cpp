#include "gameViews/PopupWindows/shops/NotEnoughtSilverController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/buttons/SmallPurpleButton.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void NotEnoughtSilverController::createConfirmYour() {
    addHeadline(NOT_ENOUGH, 30, InterfaceVars::STORE_POPUP_NOT_ENOUGTH);
}

void NotEnoughtSilverController::createButtons() {
    createCancelButton();
    ok_ = std::make_shared<SmallPurpleButton>();
    ok_->setSize(SmallGoldButton::WIDTH, SmallGoldButton::HEIGHT);
    ok_->label(GET_COINS);
    listenOk();
    placeButtons(cancel_, ok_);
}

void NotEnoughtSilverController::OkBtnClick() {
    auto keep = selfAs<NotEnoughtSilverController>();
    const auto screen = GameMain::main();
    if (const auto popups = screen ? screen->popupWindows() : nullptr) popups->createPopub(PopupWindowsController::SILVER_STORES);
    close();
}

}  // namespace zelvo
