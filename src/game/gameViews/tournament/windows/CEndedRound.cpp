#include "gameViews/tournament/windows/CEndedRound.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CEndedRound::createView() { return std::make_shared<BigWindowView>("ROUND ENDED"); }

}  // namespace zelvo
