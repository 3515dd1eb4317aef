#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> ConfirnBuyController::createView() { return std::make_shared<BigWindowView>("CONFIRM"); }

}  // namespace zelvo
