/*
 * Finds the accepted gift in the current player's list by its transaction id, activates it if it
 * is an amulet, and then takes it off the list.
 */
#include "utils/connections/serverBridges/ResponseTransactionAccept.h"

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "storage/GameStorage.h"
#include "storage/gifts/IGiftAmulet.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

void ResponseTransactionAccept::parseResponse(const Json& data) {
    const Json* id = platform::json::find(data, "transaction_id");
    // A missing id becomes 0 and is turned away below together with negative ones.
    const std::int32_t transactionId = id ? platform::json::toInt(*id) : 0;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto gifts = player ? player->gifts() : nullptr;
    if (transactionId <= 0 || !gifts) return;
    gift_ = gifts->getById(transactionId);
    if (!gift_) return;
    // Other gifts, and an amulet gift that carries no amulet, skip the activation but are still
    // removed.
    if (const auto amuletGift = std::dynamic_pointer_cast<IGiftAmulet>(gift_); amuletGift && amuletGift->amulet()) {
        const std::int32_t amuletId = amuletGift->amulet()->id();
        ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, Json{{"id", amuletId}});
        if (auto* store = AmuletStoreController::amuletStore()) store->timeIsOver(amuletId);
    }
    // `gift_` shares ownership, so gift() still gives the gift after its removal.
    gifts->remove(transactionId);
}

}  // namespace zelvo
