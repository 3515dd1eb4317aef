#include "gameViews/tournament/windows/CEndedTournament.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CEndedTournament::createView() { return std::make_shared<BigWindowView>("TOURNAMENT ENDED"); }

}  // namespace zelvo
