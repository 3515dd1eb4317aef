#pragma once

#include <string>
#include <utility>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "buysilvercoins_popup" of the silver shop: "buy" (with the bought
// package's name as "package_name") or "close".
class BuySilverCoinsEvent : public BaseEvent {
public:
    static constexpr const char* BUY = "buy";
    static constexpr const char* CLOSE = "close";

    BuySilverCoinsEvent() { setEvent("buysilvercoins_popup"); }

    BuySilverCoinsEvent& setPackageName(std::string name) {
        param("package_name") = std::move(name);
        return *this;
    }
};

}  // namespace zelvo
