#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/userProfileAndFunds/BalanceCount.h"

namespace zelvo {

class ZelvoInfoView;

// The Zelvo line's number on show: the stored points at once, or counted to them.
class ZelvoInfoModel {
public:
    void initClass(const std::shared_ptr<ZelvoInfoView>& view);
    std::int32_t zelvoValue() const { return count_ ? count_->value() : 0; }
    // Shows the number at once; a count under way stops there.
    void zelvoValue(std::int32_t value);
    void updateZelvo();
    void changeZelvoWithTimer();
    bool counting() const { return count_ && count_->counting(); }
    void dispose();

private:
    std::weak_ptr<ZelvoInfoView> view_;
    std::shared_ptr<BalanceCount> count_;
};

}  // namespace zelvo
