#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

// The balancing window's content holder: the base view, nothing to wait for.
class BalancingBonusView : public ProtoPopupView {};

}  // namespace zelvo
