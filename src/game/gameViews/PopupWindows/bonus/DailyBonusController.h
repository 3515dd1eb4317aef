#pragma once

#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"

namespace zelvo {

// The daily bonus window: the welcome bonus window with the daily view and model.
class DailyBonusController : public WelcomeBonusController {
protected:
    std::shared_ptr<WelcomeBonusView> getView() override;
    std::shared_ptr<WelcomeBonusModel> getModel() override;
};

}  // namespace zelvo
