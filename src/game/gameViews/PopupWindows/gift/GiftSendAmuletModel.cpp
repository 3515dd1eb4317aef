/*
 * Sends one copy of an amulet from the store catalogue to a chosen friend. The id read when the
 * model is set up drives the rest: it selects the package the view shows and the one a send starts
 * from. An offline friend found in the player storage, or a friend outside the game, is first sent
 * a social-network request, and the server command goes out only from that request's success
 * callback. Other in-game sends go straight to the command. Both roads end in one shared step,
 * which updates the worn amulet before the caller hears of success.
 */
#include "gameViews/PopupWindows/gift/GiftSendAmuletModel.h"

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "ui/components/list/IScrollItemRender.h"
#include "utils/ExternalTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/SendAmuletResponse.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The first item stands for the whole package here: its id is what the catalogue is searched by
// and what the server command carries.
std::shared_ptr<StoreItem> firstItem(const std::shared_ptr<StorePackage>& package) {
    if (!package || package->items().empty()) return nullptr;
    return package->items().front();
}

// None without a current player, which makes wears answer false and takeOff do nothing.
std::shared_ptr<IPlayerResources> playerResources() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->resources() : nullptr;
}

// Whether the player wears that amulet.
bool wears(std::int32_t amuletId) {
    const auto resources = playerResources();
    const auto& worn = resources ? resources->amulet() : nullptr;
    return worn && worn->id() == amuletId;
}

void takeOff() {
    if (const auto resources = playerResources()) resources->clearAmulet();
}

// The package as the trace line writes it.
std::string describe(const StorePackage& package) {
    // The trace is written before the send is checked, so a package without items must still be
    // describable; it gets amulet_id -1.
    const auto item = package.items().empty() ? nullptr : package.items().front();
    pj::Json text{{"id", package.id()},
                  {"name", package.name().value_or("")},
                  {"number_your_items", package.itemsNumber()},
                  {"amulet_id", item ? item->id() : -1}};
    return text.dump();
}

}  // namespace

void GiftSendAmuletModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    BaseWindowModel::initClass(view, obj);
    // The pointer form of any_cast gives null for another type instead of throwing. Without a
    // usable record the id stays empty, no package is found and both send methods report false.
    if (const auto* record = std::any_cast<pj::Json>(&obj); record && record->is_object() && pj::isSet(*record, "amulet_id"))
        amuletId_ = pj::readInt(*record, "amulet_id");
}

std::any GiftSendAmuletModel::getViewDataObject() const {
    ViewData data;
    data.amulet_id = amuletId_;
    // Looked up on each call rather than stored, so the view gets the catalogue's package as it
    // stands at that moment.
    if (amuletId_) data.amulet = getAmuletById(*amuletId_);
    return data;
}

std::shared_ptr<StorePackage> GiftSendAmuletModel::getAmuletById(std::int32_t id) {
    const auto& shop = MainServerVars::shop();
    if (!shop) return nullptr;
    for (const auto& package : shop->amulets()) {
        // Null packages and packages without items give no item here and are passed over.
        const auto item = firstItem(package);
        if (item && item->id() == id) return package;
    }
    return nullptr;
}

std::shared_ptr<StorePackage> GiftSendAmuletModel::getCurrentAmulet() const {
    return amuletId_ ? getAmuletById(*amuletId_) : nullptr;
}

bool GiftSendAmuletModel::checkAvailableAmulet(std::int32_t id) {
    const auto package = getAmuletById(id);
    return package && package->itemsNumber() > 0;
}

bool GiftSendAmuletModel::noticeSucceeded(const pj::Json& result, const pj::Json& error) {
    // A null error alone is not enough. With a null error, {"error_code": 1} still counts as a
    // failure, as does a null result, while a result that is not an object, such as true, passes.
    return error.is_null() && !result.is_null() && !(result.is_object() && result.contains("error_code"));
}

void GiftSendAmuletModel::sendToServer(std::int32_t amuletId, std::int32_t toUserId, std::function<void()> accepted,
                                       Result result) {
    pj::Json vars{{"amulet_id", amuletId}};
    // An id of 0 or below leaves the receiver out of the command; the road for friends outside the
    // game passes 0 for this reason.
    if (toUserId > 0) vars["to_user_id"] = toUserId;
    // Each road reports once: the failure and the answer callbacks share one result.
    auto report = std::make_shared<Result>(std::move(result));
    const auto once = [report](bool sent) {
        // The callback is moved out and the shared slot emptied before the call, so a second
        // report, even one made from inside the callback, finds nothing to run.
        auto fn = std::move(*report);
        *report = nullptr;
        if (fn) fn(sent);
    };
    ServerRequest().newRequest(
        ServerRequest::SEND_GIFT_AMULET, vars, [once](const pj::Json&) { once(false); },
        [once, accepted = std::move(accepted)](const std::shared_ptr<BaseResponse>& handler) {
            const auto answer = std::dynamic_pointer_cast<SendAmuletResponse>(handler);
            // An answer of another response type fails the cast and is reported like a refusal.
            if (!answer || !answer->accepted()) {
                once(false);
                return;
            }
            // Must run before the report: the in-game road's step reads the copy count, and the
            // caller may lower that count once it hears of success.
            if (accepted) accepted();
            once(true);
        });
}

void GiftSendAmuletModel::sendGiftAmulet(const std::shared_ptr<IScrollItemRender>& row, Result result) {
    const auto package = getCurrentAmulet();
    const auto item = firstItem(package);
    // The count is checked again at the time of sending because the package is shared with the
    // store and may have run out since the window opened. The false result arrives before this
    // method returns.
    if (!package || !item || !row || package->itemsNumber() <= 0) {
        if (result) result(false);
        return;
    }
    const std::int32_t amuletId = item->id();
    const std::int32_t userId = pj::readInt(row->viewDataObject(), "user_id");
    const auto receiver = GameStorage::getInstance().playerStorage()->getPlayerById(userId);
    lastRecipient_ = receiver;
    // The last copy of the worn amulet goes with the gift.
    auto accepted = [package, amuletId] {
        // The count is read when the server accepts, not when Send is pressed. With 1 copy the
        // worn amulet comes off; with 2 it stays on, since one copy is left.
        if (wears(amuletId) && package->itemsNumber() == 1) takeOff();
    };
    // A friend missing from the storage is treated like one who is online: no game request, only
    // the command with the row's user_id.
    if (!receiver || receiver->isOnline()) {
        sendToServer(amuletId, userId, std::move(accepted), std::move(result));
        return;
    }
    auto* facade = FacebookConnect::ofApplication();
    if (!facade) {
        if (result) result(false);
        return;
    }
    facade->sendAmuletOnWall(receiver, item, "",
                             [amuletId, userId, accepted, result](const pj::Json& answer, const pj::Json& error) mutable {
                                 if (!noticeSucceeded(answer, error)) {
                                     if (result) result(false);
                                     return;
                                 }
                                 sendToServer(amuletId, userId, std::move(accepted), std::move(result));
                             });
}

void GiftSendAmuletModel::sendGiftAmuletNotInGame(const std::shared_ptr<IScrollItemRender>& row, Result result) {
    const auto package = getCurrentAmulet();
    // Traced ahead of the check so that a refused send also leaves a line, with "null" when no
    // package was found.
    ExternalTrace("onSendGiftNotInGame -> sendGiftAmuletNotInGame -> current_amulet: " +
                  (package ? describe(*package) : std::string("null")));
    const auto item = firstItem(package);
    if (!package || !item || !row || package->itemsNumber() <= 0) {
        if (result) result(false);
        return;
    }
    const std::int32_t amuletId = item->id();
    ExternalTrace("onSendGiftNotInGame -> sendGiftAmuletNotInGame -> need send to fb");
    const auto& data = row->viewDataObject();
    // This player object serves only as lastRecipient; the request below is addressed through a
    // second object that carries just the facebook_id.
    auto recipient = std::make_shared<PlayerVO>();
    recipient->name(pj::readText(data, "name"));
    recipient->avatar(pj::readText(data, "avatar"));
    // Only the name and the picture: no amulet worn.
    if (const auto resources = recipient->resources()) resources->clearAmulet();
    lastRecipient_ = recipient;

    const std::string facebookId = pj::readText(data, "facebook_id");
    auto to = std::make_shared<PlayerVO>();
    to->facebook_id(facebookId);
    // The item of the package found again by the amulet id.
    const auto again = firstItem(getAmuletById(amuletId));
    auto* facade = FacebookConnect::ofApplication();
    if (!facade) {
        if (result) result(false);
        return;
    }
    // For facebook_id "77" and amulet 5 the data reads "token=77&amulet_id=5". If the second
    // lookup finds nothing, the item taken at the start is sent.
    facade->sendAmuletOnWall(to, again ? again : item, "token=" + facebookId + "&amulet_id=" + std::to_string(amuletId),
                             [amuletId, result](const pj::Json& answer, const pj::Json& error) mutable {
                                 if (!noticeSucceeded(answer, error)) {
                                     if (result) result(false);
                                     return;
                                 }
                                 sendToServer(
                                     amuletId, 0,
                                     [amuletId] {
                                         if (wears(amuletId)) takeOff();
                                     },
                                     std::move(result));
                             });
}

}  // namespace zelvo
