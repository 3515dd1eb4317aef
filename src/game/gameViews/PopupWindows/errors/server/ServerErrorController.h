#pragma once

#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The server error window: a message ("<br>" for line breaks) and "Try again", which closes the
// window and logs in again. This form has no window.
class ServerErrorController : public ProtoPopupController {
public:
    static constexpr const char* BTN_REFRESH_TITLE = "Try again";

    // The data's "message", or "" without one.
    std::string message() const;
    // "Try again": the window goes and the game logs in again.
    void tryAgain();
};

}  // namespace zelvo
