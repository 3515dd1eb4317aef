#include "gameViews/PopupWindows/gift/GiftSendAmuletController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> GiftSendAmuletController::createView() { return std::make_shared<BigWindowView>("SEND A TALISMAN"); }

}  // namespace zelvo
