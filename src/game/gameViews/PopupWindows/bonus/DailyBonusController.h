#pragma once

#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"

namespace zelvo {

// The daily bonus window with the horoscope, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class DailyBonusController : public WelcomeBonusController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
