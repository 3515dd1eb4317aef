#include "gameViews/sales/windows/SalesSimpleWindowController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> SalesSimpleWindowController::createView() { return std::make_shared<BigWindowView>("SALE"); }

}  // namespace zelvo
