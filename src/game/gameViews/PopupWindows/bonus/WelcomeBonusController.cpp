#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> WelcomeBonusController::createView() { return std::make_shared<BigWindowView>("WELCOME BONUS"); }

}  // namespace zelvo
