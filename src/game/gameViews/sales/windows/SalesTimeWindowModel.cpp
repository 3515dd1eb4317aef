/*
 * Turns the popup data's optional seconds into a whole number that the countdown view starts from.
 */
#include "gameViews/sales/windows/SalesTimeWindowModel.h"

#include <cmath>
#include <limits>

#include "gameViews/sales/windows/SaleWindowData.h"

namespace zelvo {

void SalesTimeWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    SalesSimpleWindowModel::initClass(view, obj);
    leftTime_ = DEFAULT_LEFT_TIME;
    const auto* data = std::any_cast<SaleWindowData>(&obj);
    if (!data || !data->time_left) return;
    const double seconds = *data->time_left;
    // NaN and infinity keep the default of 1000.
    if (!std::isfinite(seconds)) return;
    if (seconds <= 0) {
        leftTime_ = 0;
    } else {
        // Limited before the cast, since converting a double beyond the int32 range is undefined;
        // 90.7 becomes 90.
        leftTime_ = seconds >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                       : static_cast<std::int32_t>(seconds);
    }
}

}  // namespace zelvo
