#include "gameViews/PopupWindows/like/LikeBecomeController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> LikeBecomeController::createView() { return std::make_shared<BigWindowView>("BECOME A FAN"); }

}  // namespace zelvo
