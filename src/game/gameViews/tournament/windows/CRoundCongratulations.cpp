#include "gameViews/tournament/windows/CRoundCongratulations.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CRoundCongratulations::createView() { return std::make_shared<BigWindowView>("CONGRATULATIONS"); }

}  // namespace zelvo
