#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "gameViews/userProfileAndFunds/BalanceCount.h"

namespace zelvo {

class SilverInfoView;

// The silver line's number on show: the stored silver at once, or counted to it. It shows the
// stored balance as soon as it is built.
class SilvarInfoModel {
public:
    void initClass(const std::shared_ptr<SilverInfoView>& view);
    std::int32_t silverValue() const { return count_ ? count_->value() : 0; }
    // Without a current player the number on show stays and is written again.
    void updateSilver();
    void changeSilver();
    bool counting() const { return count_ && count_->counting(); }
    void dispose();

private:
    std::shared_ptr<BalanceCount> count_;
    // The end of the running count, until it is shown.
    std::shared_ptr<std::optional<std::int32_t>> countTarget_ = std::make_shared<std::optional<std::int32_t>>();
};

}  // namespace zelvo
