#include "gameViews/tournament/windows/CTournamentWindow.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CTournamentWindow::createView() { return std::make_shared<BigWindowView>("TOURNAMENTS"); }

}  // namespace zelvo
