/*
 * Prepares the record that the view reads and turns ticked rows into one social-network request.
 * The player's settings supply the coin amount and the object id, looked up anew at each use.
 */
#include "gameViews/PopupWindows/gift/GiftSendSilverModel.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/list/IScrollItemRender.h"
#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Null without a current player; the callers then fall back to 0 coins and an empty object id.
std::shared_ptr<IPlayerSettings> playerSettings() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->settings() : nullptr;
}

}  // namespace

void GiftSendSilverModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a missing or
    // foreign record ends as an empty object.
    if (const auto* record = std::any_cast<pj::Json>(&obj); record && record->is_object()) data_ = *record;
    else data_ = pj::Json::object();
    // Replaces a limit given by the opener, and must precede the base call, which receives the
    // record.
    data_["max_selected"] = MAX_SELECTED;
    BaseWindowModel::initClass(view, data_);
}

std::string GiftSendSilverModel::requestMessage() {
    const auto settings = playerSettings();
    return "I am sending you " + std::to_string(settings ? settings->free_silver_amount() : 0) + " silver coins. TAMBU!";
}

bool GiftSendSilverModel::sendGift(const Rows* users) {
    if (!users) return false;
    std::vector<std::string> to;
    for (const auto& row : *users) {
        if (!row) continue;
        const std::string id = pj::readText(row->viewDataObject(), "facebook_id");
        if (!id.empty()) to.push_back(id);
    }
    auto* facade = FacebookConnect::ofApplication();
    // True means that rows were given, not that a request went out.
    if (to.empty() || !facade) return true;
    const auto settings = playerSettings();
    facade->sendAppRequest(nullptr, std::move(to), settings ? settings->facebook_free_silver_object_id() : std::string(),
                           requestMessage(), REQUEST_TITLE, REQUEST_DATA);
    return true;
}

}  // namespace zelvo
