#include "gameViews/feedback/CFeedbackWindow.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CFeedbackWindow::createView() { return std::make_shared<BigWindowView>("SEND FEEDBACK"); }

}  // namespace zelvo
