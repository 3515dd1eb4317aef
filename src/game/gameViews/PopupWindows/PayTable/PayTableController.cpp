#include "gameViews/PopupWindows/PayTable/PayTableController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> PayTableController::createView() { return std::make_shared<BigWindowView>("PAY TABLE"); }

}  // namespace zelvo
