#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CongratulationsWindowController::createView() { return std::make_shared<BigWindowView>("AMULET AWARDED"); }

}  // namespace zelvo
