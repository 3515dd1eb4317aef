/*
 * Turns the confirmation popup into the not-enough-silver one by overriding its headline, its
 * button pair and the right-hand button's action, while the rest of the layout is inherited.
 */
#include "gameViews/PopupWindows/shops/NotEnoughtSilverController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void NotEnoughtSilverController::createConfirmYour() {
    addHeadline(NOT_ENOUGH, 30, InterfaceVars::STORE_POPUP_NOT_ENOUGTH);
}

void NotEnoughtSilverController::createButtons() {
    createCancelButton();
    ok_ = std::make_shared<cButton>();
    styleSmallButton(*ok_, TextursForButtons::PopupsPurpulButtonSmall(), GET_COINS, InterfaceColors::purpulButtonText(),
                     InterfaceColors::purpulButtonFilters());
    // Needs `ok_` to be set already; the press reaches the OkBtnClick below through the virtual
    // call.
    listenOk();
    placeButtons(cancel_, ok_);
}

void NotEnoughtSilverController::OkBtnClick() {
    // Keeps the controller alive until close() has returned, even if closing drops the last other
    // reference.
    auto keep = selfAs<NotEnoughtSilverController>();
    const auto screen = GameMain::main();
    if (const auto popups = screen ? screen->popupWindows() : nullptr) popups->createPopub(PopupWindowsController::SILVER_STORES);
    close();
}

}  // namespace zelvo
