#pragma once

#include <string>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "buysilvercoins_popup" of the silver shop: a package bought (with its
// name) or the shop closed.
class BuySilverCoinsEvent : public BaseEvent {
public:
    static constexpr const char* BUY = "buy";
    static constexpr const char* CLOSE = "close";

    BuySilverCoinsEvent() { setEvent("buysilvercoins_popup"); }

    BuySilverCoinsEvent& setPackageName(const std::string& value) {
        param("package_name") = value;
        return *this;
    }
};

}  // namespace zelvo
