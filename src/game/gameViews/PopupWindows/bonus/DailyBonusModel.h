#pragma once

#include "gameViews/PopupWindows/bonus/WelcomeBonusModel.h"

namespace zelvo {

// The daily bonus window's model: the welcome model, whose empty record is a daily one.
class DailyBonusModel : public WelcomeBonusModel {
public:
    std::shared_ptr<BonusVO> getTestData() const override;
};

}  // namespace zelvo
