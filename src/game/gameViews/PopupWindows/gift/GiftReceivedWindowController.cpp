#include "gameViews/PopupWindows/gift/GiftReceivedWindowController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> GiftReceivedWindowController::createView() { return std::make_shared<BigWindowView>("RECEIVED GIFTS"); }

}  // namespace zelvo
