/*
 * Turns a verified purchase into a server request for the first item's amulet. A missing item, a
 * failed request and an answered one all lead to the same closing step, which reports the purchase
 * as granted.
 */
#include "utils/payments/responders/AmuletItemResponder.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

void AmuletItemResponder::verified() {
    const auto bought = package();
    const auto item = bought ? firstItem(*bought) : nullptr;
    if (!item) {
        // With no item there is no id to send, so the closing step runs at once.
        trace("a package without items: no amulet to switch on");
        activated();
        return;
    }
    // The request holds this responder until it has ended one way or the other.
    auto self = std::static_pointer_cast<AmuletItemResponder>(shared_from_this());
    ServerRequest().newRequest(
        ServerRequest::STORES_AMULET_ACTIVATE, platform::json::Json{{"id", item->id()}},
        [self](const platform::json::Json&) {
            self->trace("the amulet's activation failed");
            self->activated();
        },
        [self](const std::shared_ptr<BaseResponse>&) { self->activated(); });
}

void AmuletItemResponder::activated() {
    openCongratulation();
    // A null store skips only its own callback; the congratulation and the report still take
    // place.
    if (auto* store = AmuletStoreController::amuletStore()) store->responseBuy(package());
    report(PaymentOutcome::granted());
}

const PopupKind& AmuletItemResponder::popupKind() const { return PopupWindowsController::BUY_CONGRATULATION; }

}  // namespace zelvo
