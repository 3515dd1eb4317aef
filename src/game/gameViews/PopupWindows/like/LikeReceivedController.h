#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

class LikeReceivedModel;
class LikeReceivedView;

// The received-reward window, opened with {count}: the silver of a like or a share step, or the
// social-login bonus, that the server has granted. Collect brings the local balance in line and
// closes; the close button and Escape close it crediting nothing.
class LikeReceivedController : public ProtoPopupController {
public:
    LikeReceivedController() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& data = {}) override;
    void dispose() override;

    std::shared_ptr<LikeReceivedView> receivedView() const;
    std::shared_ptr<LikeReceivedModel> receivedModel() const;

private:
    void onCollect();

    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId collectListener_ = 0;
};

}  // namespace zelvo
