#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The window for sending free silver to friends. This form has no window: closing it announces "close" and removes it.
class GiftSendSilverController : public ProtoPopupController {};

}  // namespace zelvo
