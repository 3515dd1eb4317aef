#include "gameViews/PopupWindows/shops/SilverShopController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> SilverShopController::createView() { return std::make_shared<BigWindowView>("SILVER SHOP"); }

}  // namespace zelvo
