/*
 * Gives the received-gifts window its data and carries out the acceptance of a gift. Queries look
 * up the current player's list afresh on each call, while the "remove" subscription stays tied to
 * the list that was current in initClass. acceptGift adds silver locally and sends the request,
 * but leaves the list itself untouched.
 */
#include "gameViews/PopupWindows/gift/GiftReceivedWindowModel.h"

#include "gameViews/GameMain.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/gifts/GiftListVO.h"
#include "storage/gifts/GiftVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/SilverController.h"

namespace zelvo {

namespace {
// Null when there is no player storage, no current player or no list; callers then return an empty
// result or skip their work.
std::shared_ptr<IGiftList> currentGifts() {
    const auto storage = GameStorage::getInstance().playerStorage();
    const auto player = storage ? storage->current() : nullptr;
    return player ? player->gifts() : nullptr;
}
}  // namespace

void GiftReceivedWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    BaseWindowModel::initClass(view, obj);
    const auto gifts = currentGifts();
    if (!gifts) return;
    gifts_ = gifts;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    removeListener_ = gifts->addEventListener(GiftListVO::REMOVE, [weak](platform::core::Event& event) {
        if (auto self = weak.lock()) self->dispatchEventWith(REMOVE_ITEM, false, event.data());
    });
}

IGiftList::GiftList GiftReceivedWindowModel::getCurrentPlayerGifts() const {
    const auto gifts = currentGifts();
    return gifts ? gifts->list() : IGiftList::GiftList{};
}

std::shared_ptr<IGift> GiftReceivedWindowModel::getGiftByTransactionId(int transaction_id) const {
    const auto gifts = currentGifts();
    return gifts ? gifts->getById(transaction_id) : nullptr;
}

void GiftReceivedWindowModel::acceptGift(int transaction_id) {
    const auto gift = getGiftByTransactionId(transaction_id);
    if (!gift) return;
    if (gift->type() == GiftVO::TYPE_SILVER) {
        const auto screen = GameMain::main();
        // With a user profile on screen the change goes through SilverController; without one the
        // amount is written straight to the player's resources. Only one branch runs, so the gift
        // is counted once.
        if (screen && screen->userProfile()) {
            SilverController().changeSilver(gift->amount());
        } else if (const auto player = GameStorage::getInstance().playerStorage()->current(); player && player->resources()) {
            const auto resources = player->resources();
            // The sum is made in double so that it cannot overflow an int before it is clamped:
            // 2147483600 + 100 gives 2147483700, above the int32 maximum of 2147483647.
            resources->silver(platform::json::clampInt32(static_cast<double>(resources->silver()) + gift->amount()));
        }
    }
    ServerRequest().newRequest(ServerRequest::TRANSACTION_GIFT_ACCEPT, platform::json::Json{{"transaction_id", transaction_id}});
}

void GiftReceivedWindowModel::dispose() {
    // Unsubscribes from the remembered list, not from currentGifts(), which may by now return
    // another list that does not know this id.
    if (auto gifts = gifts_.lock(); gifts && removeListener_) gifts->removeEventListener(removeListener_);
    removeListener_ = 0;
    gifts_.reset();
    BaseWindowModel::dispose();
}

}  // namespace zelvo
