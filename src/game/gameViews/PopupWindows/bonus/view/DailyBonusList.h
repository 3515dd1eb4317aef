#pragma once

#include "gameViews/PopupWindows/bonus/view/BonusRowsList.h"

namespace zelvo {

class DailyBonusVO;

// The daily window's rows: the day's (horoscope) bonus, the days in a row with tomorrow's
// bonus, the friends with their avatars, and the total.
class DailyBonusList : public BonusRowsList {
public:
    void draw(const DailyBonusVO& record);
};

}  // namespace zelvo
