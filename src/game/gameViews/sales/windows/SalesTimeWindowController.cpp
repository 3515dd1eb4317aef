#include "gameViews/sales/windows/SalesTimeWindowController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> SalesTimeWindowController::createView() { return std::make_shared<BigWindowView>("SALE"); }

}  // namespace zelvo
