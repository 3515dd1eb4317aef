#pragma once

#include <string>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "store_popup" of the amulet store: buying silver, buying or sending a
// talisman and the purchase confirmation, with the talisman's name (all but "buy_silver").
class ShopPopupEvent : public BaseEvent {
public:
    static constexpr const char* BUY_SILVER = "buy_silver";
    static constexpr const char* BUY = "buy";
    static constexpr const char* SEND_A_FRIEND = "sendafriend";
    static constexpr const char* CONFIRM_PURCHASE_BUY = "confirmpurchase_buy";
    static constexpr const char* CONFIRM_PURCHASE_CANCEL = "confirmpurchase_cancel";
    static constexpr const char* CONFIRM_PURCHASE_CLOSE = "confirmpurchase_close";

    ShopPopupEvent() { setEvent("store_popup"); }

    ShopPopupEvent& setAmulet(const std::string& value) {
        param("amulet") = value;
        return *this;
    }
};

}  // namespace zelvo
