/*
 * Supplies the two-line label of the buy button, taking the duration from the package's first
 * item.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimerBuy.h"

#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

// Remainders are dropped: 9000 gives "for 2 hours" and 90 gives "for 1 min". Negative input counts
// as 0.
std::string AmuletWithTimerBuy::durationText(std::int32_t limitedTime) {
    const std::int64_t seconds = limitedTime < 0 ? 0 : limitedTime;
    const std::int64_t hours = seconds / 3600;
    if (hours > 0) return "for " + std::to_string(hours) + " hours";
    return "for " + std::to_string((seconds / 60) % 60) + " min";
}

// No package, no items or a null first item all end in "for 0 min".
std::string AmuletWithTimerBuy::buttonLabel() const {
    const auto& items = package_ ? package_->items() : StorePackage::ItemList{};
    const std::int32_t limited = !items.empty() && items.front() ? items.front()->limitedTime() : 0;
    return std::string(BUY) + "\n" + durationText(limited);
}

}  // namespace zelvo
