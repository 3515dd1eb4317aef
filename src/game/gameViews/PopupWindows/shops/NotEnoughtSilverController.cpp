#include "gameViews/PopupWindows/shops/NotEnoughtSilverController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> NotEnoughtSilverController::createView() { return std::make_shared<BigWindowView>("NOT ENOUGH SILVER"); }

}  // namespace zelvo
