#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

// The thank-you popup's model: a window of 526 by 432; no data.
class MFeedbackThanksWindow : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 526;
    static constexpr int WINDOW_HEIGHT = 432;

    MFeedbackThanksWindow() {
        mWidth = WINDOW_WIDTH;
        mHeight = WINDOW_HEIGHT;
    }
};

}  // namespace zelvo
