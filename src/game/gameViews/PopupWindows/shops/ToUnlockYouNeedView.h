#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

// The to-unlock bubble's view; freeing it frees every widget it holds.
class ToUnlockYouNeedView : public ProtoPopupView {
public:
    void dispose() override;
};

}  // namespace zelvo
