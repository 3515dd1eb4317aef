#pragma once

#include <memory>

#include "gameViews/PopupWindows/bonus/view/BonusRowsList.h"

namespace zelvo {

class WelcomeBonusVO;

// The welcome window's rows: the welcome bonus, the special bonus of the sign, the free
// talisman's picture and the total.
class WelcomeBonusList : public BonusRowsList {
public:
    void draw(const WelcomeBonusVO& record);
};

}  // namespace zelvo
