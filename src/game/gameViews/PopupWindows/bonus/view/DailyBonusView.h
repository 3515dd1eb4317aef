#pragma once

#include "gameViews/PopupWindows/bonus/view/WelcomeBonusView.h"

namespace zelvo {

// The daily bonus window: the welcome window with the daily header and the daily rows.
class DailyBonusView : public WelcomeBonusView {
protected:
    void createComponent_Header() override;
    void createComponent_List() override;
};

}  // namespace zelvo
