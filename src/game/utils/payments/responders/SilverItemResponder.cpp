/*
 * Credits the first item's silver, then scans the whole package for a gift to activate on the
 * server.
 */
#include "utils/payments/responders/SilverItemResponder.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "storage/amulet/AmuletVO.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

void SilverItemResponder::grant(const StorePackage& package) {
    addSilver(firstItem(package)->count());
    for (const auto& item : package.items()) {
        // Null entries are passed over, and the break limits a package to one activation even when
        // two items qualify.
        if (item && item->limited_time() > 0 && item->type() == AmuletVO::TYPE_SPECIAL) {
            ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, platform::json::Json{{"id", item->id()}});
            break;
        }
    }
    countSilverUp();
}

const PopupKind& SilverItemResponder::popupKind() const { return PopupWindowsController::BUY_CONGRATULATION; }

}  // namespace zelvo
