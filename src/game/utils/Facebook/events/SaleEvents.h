#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "sale" of the timed sales, sent split: the sale window shown, its
// icon clicked, the sale bought or its window closed, with the sale's id.
class SaleEvents : public BaseEvent {
public:
    static constexpr const char* SHOW_WINDOW = "show_window";
    static constexpr const char* CLICK_ICON = "click_icon";
    static constexpr const char* BUY_SALE = "buy_sale";
    static constexpr const char* CLOSE_WINDOW = "close_window";

    SaleEvents() { setEvent("sale"); }

    SaleEvents& setSaleID(std::int32_t value) {
        param("sale_id") = value;
        return *this;
    }
};

}  // namespace zelvo
