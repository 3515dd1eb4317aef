#include "gameViews/PopupWindows/bonus/DailyBonusController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> DailyBonusController::createView() { return std::make_shared<BigWindowView>("DAILY BONUS"); }

}  // namespace zelvo
