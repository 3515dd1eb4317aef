#pragma once

#include <any>
#include <cstdint>

#include "gameViews/sales/windows/SalesSimpleWindowModel.h"

namespace zelvo {

// The model of the timed sale window: also the seconds left when it opened (`time_left` of the
// popup data as a whole number; 1000 when the data has none).
class SalesTimeWindowModel : public SalesSimpleWindowModel {
public:
    static constexpr std::int32_t DEFAULT_LEFT_TIME = 1000;

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::int32_t leftTime() const { return leftTime_; }

private:
    std::int32_t leftTime_ = DEFAULT_LEFT_TIME;
};

}  // namespace zelvo
