#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The thank-you popup that follows SEND of the feedback form, opened with no data; "BACK TO
// GAME", its close button or Escape closes it. Nothing follows it.
class CFeedbackThanksWindow : public ProtoPopupController {
public:
    CFeedbackThanksWindow() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& data = {}) override;
    void dispose() override;

private:
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
