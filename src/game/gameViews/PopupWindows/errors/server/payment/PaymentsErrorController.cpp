/*
 * Reuses the server error window's wiring with its own view, and answers "close" by closing
 * without a new login.
 */
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"

#include "gameViews/PopupWindows/errors/server/payment/PaymentErrorView.h"

namespace zelvo {

void PaymentsErrorController::tryAgain() {
    auto keep = selfAs<PaymentsErrorController>();
    close();
}

std::shared_ptr<ServerErrorView> PaymentsErrorController::createView() { return std::make_shared<PaymentErrorView>(); }

}  // namespace zelvo
