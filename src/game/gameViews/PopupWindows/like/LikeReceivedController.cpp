#include "gameViews/PopupWindows/like/LikeReceivedController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> LikeReceivedController::createView() { return std::make_shared<BigWindowView>("BONUS RECEIVED"); }

}  // namespace zelvo
