#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

// The to-unlock bubble's view; freeing it frees every part it holds.
class ToUnlockYouNeedView : public ProtoPopupView {
public:
    void dispose() override;
};

}  // namespace zelvo
