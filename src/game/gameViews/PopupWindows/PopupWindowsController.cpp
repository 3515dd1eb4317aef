#include "gameViews/PopupWindows/PopupWindowsController.h"

#include <map>

#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsController.h"
#include "platform/json/Json.h"

namespace zelvo {

namespace {

using Factory = std::function<std::shared_ptr<ProtoPopupController>()>;

template <class C>
Factory make() {
    return [] { return std::static_pointer_cast<ProtoPopupController>(std::make_shared<C>()); };
}

const std::map<std::string, Factory>& factories() {
    static const std::map<std::string, Factory> table = {
        {PopupWindowsController::ERROR_POPUP, make<ServerErrorController>()},
        {PopupWindowsController::BALANCING_BONUS, make<BalancingBonusController>()},
        {PopupWindowsController::NEW_CHAKRA, make<CongratulationsNewChakraController>()},
        {PopupWindowsController::GIFT_SEND_SILVER, make<GiftSendSilverController>()},
        {PopupWindowsController::RUN_OUT_OF_COINS, make<RunOutOfCoinsController>()},
    };
    return table;
}

}  // namespace

std::shared_ptr<ProtoPopupController> PopupWindowsController::createPopub(const std::string& type, std::any obj) {
    if (auto open = checkExist(type)) return open;
    auto it = factories().find(type);
    auto popup = it != factories().end() ? it->second() : std::make_shared<ProtoPopupController>();
    open_.emplace_back(type, popup);
    const auto* data = std::any_cast<platform::json::Json>(&obj);
    popup->initClass(data ? *data : platform::json::Json());
    return popup;
}

void PopupWindowsController::remove(std::size_t index) {
    auto removed = open_[index].second;
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index));
    removed->dispose();
    if (open_.empty()) dispatchEventWith(ALL_WINDOW_CLOSED);
}

void PopupWindowsController::dellPopub(const std::string& type) {
    for (std::size_t i = 0; i < open_.size(); ++i)
        if (open_[i].first == type) return remove(i);
}

void PopupWindowsController::dellPopub(const ProtoPopupController* popup) {
    for (std::size_t i = 0; i < open_.size(); ++i)
        if (open_[i].second.get() == popup) return remove(i);
}

std::shared_ptr<ProtoPopupController> PopupWindowsController::checkExist(const std::string& type) const {
    for (const auto& [kind, popup] : open_)
        if (kind == type) return popup;
    return nullptr;
}

}  // namespace zelvo
