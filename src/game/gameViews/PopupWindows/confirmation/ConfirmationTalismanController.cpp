#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> ConfirmationTalismanController::createView() { return std::make_shared<BigWindowView>("TALISMAN SENT"); }

}  // namespace zelvo
