/*
 * Grants the silver amount stored on the responder beforehand, taking nothing from the package it
 * is handed.
 */
#include "utils/payments/responders/BuyX5Responder.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"

namespace zelvo {

void BuyX5Responder::grant(const StorePackage&) {
    addSilver(x5Value_);
    countSilverUp();
}

const PopupKind& BuyX5Responder::popupKind() const { return PopupWindowsController::BUY_X5_CONGRATULATION; }

}  // namespace zelvo
