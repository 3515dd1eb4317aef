#include "gameViews/PopupWindows/shops/ToUnlockYouNeedController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> ToUnlockYouNeedController::createView() { return std::make_shared<BigWindowView>("TO UNLOCK"); }

}  // namespace zelvo
