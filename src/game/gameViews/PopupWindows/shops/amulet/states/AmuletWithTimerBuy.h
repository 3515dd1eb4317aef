#pragma once

#include <cstdint>
#include <string>

#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"

namespace zelvo {

// The offer of a special amulet that lasts a given time: BUY with the time a bought copy lasts
// on a second line of the button ("for 24 hours", "for 30 min"; hours are never folded into days).
class AmuletWithTimerBuy : public AmuletStateBuy {
public:
    // "for " h " hours" with h = floor(L / 3600) when h > 0, else "for " m " min" with
    // m = floor(L / 60) mod 60.
    static std::string durationText(std::int32_t limitedTime);

protected:
    std::string buttonLabel() const override;
};

}  // namespace zelvo
