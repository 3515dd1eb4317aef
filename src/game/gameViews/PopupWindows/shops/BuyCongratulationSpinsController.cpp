#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> BuyCongratulationSpinsController::createView() { return std::make_shared<BigWindowView>("SPINS BOUGHT"); }

}  // namespace zelvo
