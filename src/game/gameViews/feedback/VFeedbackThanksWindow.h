#pragma once

#include <memory>

#include "gameViews/feedback/VFeedbackWindow.h"

namespace zelvo {

class MediumGoldButton;

// The thank-you popup after SEND: the second title picture 130 px from the top, "Your opinion
// matters!" and, 50 px below it, "BACK TO GAME", which reports "close"; all centred, no text area.
class VFeedbackThanksWindow : public VFeedbackWindow {
public:
    static constexpr const char* THANKS_TEXT = "Your opinion matters!";
    static constexpr const char* BACK_LABEL = "BACK TO GAME";
    static constexpr double THANKS_HEADER_Y = 130;
    static constexpr double BUTTON_GAP = 50;

    const std::shared_ptr<MediumGoldButton>& backButton() const { return back_; }

    void dispose() override;

protected:
    void createComponent_Header() override;
    void createComponent_Description() override;
    void createComponent_TextArea() override {}
    void createComponent_Button() override;

private:
    std::shared_ptr<MediumGoldButton> back_;
};

}  // namespace zelvo
