#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

class MFeedbackWindow;
class VFeedbackWindow;

// The feedback form, opened with no data by the bottom-left menu's "Send Feedback". SEND hands
// the text to the model (a blank one sends nothing), opens the thank-you popup and closes the
// form; the close button or Escape closes it and sends nothing.
class CFeedbackWindow : public ProtoPopupController {
public:
    CFeedbackWindow() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& data = {}) override;
    void dispose() override;

    std::shared_ptr<MFeedbackWindow> feedbackModel() const;
    std::shared_ptr<VFeedbackWindow> feedbackView() const;

private:
    void onSend(const std::string& message);

    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId sendListener_ = 0;
};

}  // namespace zelvo
