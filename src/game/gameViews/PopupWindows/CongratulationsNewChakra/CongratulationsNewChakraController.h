#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The new-chakra window. This form has no window: closing it announces "close" and removes it.
class CongratulationsNewChakraController : public ProtoPopupController {};

}  // namespace zelvo
