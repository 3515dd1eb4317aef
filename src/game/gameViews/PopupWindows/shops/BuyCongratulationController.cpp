#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> BuyCongratulationController::createView() { return std::make_shared<BigWindowView>("CONGRATULATIONS"); }

}  // namespace zelvo
