/*
 * Feeds the daily view and model into the inherited flow, whose casts in bonusView and bonusModel
 * rely on both deriving from the welcome classes.
 */
#include "gameViews/PopupWindows/bonus/DailyBonusController.h"

#include "gameViews/PopupWindows/bonus/DailyBonusModel.h"
#include "gameViews/PopupWindows/bonus/view/DailyBonusView.h"

namespace zelvo {

std::shared_ptr<WelcomeBonusView> DailyBonusController::getView() { return std::make_shared<DailyBonusView>(); }

std::shared_ptr<WelcomeBonusModel> DailyBonusController::getModel() { return std::make_shared<DailyBonusModel>(); }

}  // namespace zelvo
