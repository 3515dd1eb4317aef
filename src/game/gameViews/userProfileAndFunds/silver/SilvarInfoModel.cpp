#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"

#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "utils/globals/SilverController.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

void SilvarInfoModel::initClass(const std::shared_ptr<SilverInfoView>& view) {
    std::weak_ptr<SilverInfoView> weak = view;
    count_ = std::make_shared<BalanceCount>([weak](std::int32_t value) {
        if (auto v = weak.lock()) v->silver(value);
    });
    updateSilver();
}

void SilvarInfoModel::updateSilver() {
    if (!count_) return;
    const bool known = static_cast<bool>(GameStorage::getInstance().playerStorage()->current());
    count_->showNow(known ? SilverController::silver() : count_->value());
}

void SilvarInfoModel::changeSilver() {
    if (!count_ || !GameStorage::getInstance().playerStorage()->current()) return;
    count_->countTo(SilverController::silver());
}

void SilvarInfoModel::dispose() {
    if (count_) count_->stop();
    count_.reset();
}

}  // namespace zelvo
