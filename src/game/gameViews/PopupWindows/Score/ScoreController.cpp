#include "gameViews/PopupWindows/Score/ScoreController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> ScoreController::createView() { return std::make_shared<BigWindowView>("LEADERBOARD"); }

}  // namespace zelvo
