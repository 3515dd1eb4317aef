#pragma once

#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

// The feedback form's model: a window of 526 by 432, and the sending of the text. The request
// "comments" is retried twice on a transport error or status 500, so that a passing failure
// does not lose the player's text; a send that still fails is written to the debug trace
// ("feedback not sent: ..."). The outcome is reported as "FeedbackCompleteSend" or
// "FeedbackErrorSend" while the model is alive (the form is closed by then).
class MFeedbackWindow : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 526;
    static constexpr int WINDOW_HEIGHT = 432;

    MFeedbackWindow();

    // Sends the text, untrimmed, in the field "message", unless it is empty or white space only.
    // Whether a request was sent.
    bool send(const std::string& message = "");
    // Empty, or only white space.
    static bool blank(const std::string& message);
};

}  // namespace zelvo
