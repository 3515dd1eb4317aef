#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The out-of-coins window. This form has no window: closing it announces "close" and removes it.
class RunOutOfCoinsController : public ProtoPopupController {};

}  // namespace zelvo
