/*
 * Takes the Zelvo points from the stored player and sends them to the view through a BalanceCount.
 * Direct values and updateZelvo show a number at once, while changeZelvoWithTimer counts towards
 * it. Nothing works before initClass or after dispose, since both states leave count_ empty.
 */
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoModel.h"

#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

namespace {
std::shared_ptr<IPlayerResources> storedResources() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->resources() : nullptr;
}
}  // namespace

void ZelvoInfoModel::initClass(const std::shared_ptr<ZelvoInfoView>& view) {
    view_ = view;
    // The count's callback gets a weak pointer, so it doesn't keep the view alive and a step that
    // comes after the view is gone is dropped.
    std::weak_ptr<ZelvoInfoView> weak = view;
    count_ = std::make_shared<BalanceCount>([weak](std::int32_t value) {
        if (auto v = weak.lock()) v->zelvo(value);
    });
}

void ZelvoInfoModel::zelvoValue(std::int32_t value) {
    if (count_) count_->showNow(value);
}

void ZelvoInfoModel::updateZelvo() {
    if (!count_) return;
    auto resources = storedResources();
    // With no stored resources the number already on show is shown again rather than 0.
    count_->showNow(resources ? resources->zelvo() : count_->value());
}

void ZelvoInfoModel::changeZelvoWithTimer() {
    if (!count_) return;
    // With no stored resources nothing is started, and a count already under way is left alone.
    if (auto resources = storedResources()) count_->countTo(resources->zelvo());
}

void ZelvoInfoModel::dispose() {
    // count_ is a shared pointer, and resetting it need not end the count, so the count is stopped
    // first.
    if (count_) count_->stop();
    count_.reset();
    view_.reset();
}

}  // namespace zelvo
