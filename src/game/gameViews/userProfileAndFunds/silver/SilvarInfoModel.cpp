/*
 * Feeds the stored silver to the view through a BalanceCount, either at once or counted. The show
 * callback and the model share countTarget_, by which the callback recognises the end of a count.
 * Updates before initClass or after dispose do nothing.
 */
#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"

#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/globals/SilverController.h"

namespace zelvo {

void SilvarInfoModel::initClass(const std::shared_ptr<SilverInfoView>& view) {
    std::weak_ptr<SilverInfoView> weak = view;
    count_ = std::make_shared<BalanceCount>([weak, target = countTarget_](std::int32_t value) {
        if (auto v = weak.lock()) v->silver(value);
        // A count traces the number it ends on, once.
        if (*target && **target == value) {
            DebugTrace::write("silver shown: " + std::to_string(value) + ", counted");
            // Empties the optional, not the pointer. Counting from 0 to 100, the rounded number is
            // 100 from 99.5 on, so later frames would trace it again.
            target->reset();
        }
    });
    updateSilver();
}

void SilvarInfoModel::updateSilver() {
    if (!count_) return;
    const bool known = static_cast<bool>(GameStorage::getInstance().playerStorage()->current());
    *countTarget_ = std::nullopt;
    // The target is emptied beforehand, or showing that same number at once would be traced as
    // counted.
    count_->showNow(known ? SilverController::silver() : count_->value());
    DebugTrace::write("silver shown: " + std::to_string(count_->value()) + ", at once");
}

void SilvarInfoModel::changeSilver() {
    if (!count_ || !GameStorage::getInstance().playerStorage()->current()) return;
    *countTarget_ = SilverController::silver();
    DebugTrace::write("silver shown: counting from " + std::to_string(count_->value()) + " to " +
                      std::to_string(**countTarget_));
    // Passed by value, so the callback may empty the target during the call.
    count_->countTo(**countTarget_);
}

void SilvarInfoModel::dispose() {
    if (count_) count_->stop();
    count_.reset();
}

}  // namespace zelvo
