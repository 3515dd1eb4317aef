#include "gameViews/PopupWindows/info/InfoWindowController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> InfoWindowController::createView() { return std::make_shared<BigWindowView>("INFO"); }

}  // namespace zelvo
