#include "gameViews/PopupWindows/shops/BuyCongratulationX5Controller.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> BuyCongratulationX5Controller::createView() { return std::make_shared<BigWindowView>("CONGRATULATIONS X5"); }

}  // namespace zelvo
