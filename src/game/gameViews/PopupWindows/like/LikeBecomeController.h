#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The become-a-fan window: a tap on its like picture goes to the fan page of the hosting web
// page (when there is one), is passed on as "liked" and closes the window; its close button
// closes it. Nothing in the game opens it.
class LikeBecomeController : public ProtoPopupController {
public:
    static constexpr const char* LIKED = "liked";

    LikeBecomeController() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& data = {}) override;
    void dispose() override;

private:
    void onLiked();

    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId likedListener_ = 0;
};

}  // namespace zelvo
