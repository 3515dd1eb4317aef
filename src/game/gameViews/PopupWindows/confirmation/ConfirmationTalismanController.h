#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

class ConfirmationTalismanModel;
class ConfirmationTalismanView;

// The talisman-sent confirmation (popup kind CONFIRM_SEND_TALISMAN), opened with
// `ConfirmationTalismanModel::Data` {player: the receiver}: the receiver's picture and name
// (the current player's when none is given). OK, the close button and Escape close it.
class ConfirmationTalismanController : public ProtoPopupController {
public:
    ConfirmationTalismanController() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& data = {}) override;
    void dispose() override;

    std::shared_ptr<ConfirmationTalismanView> confirmationView() const;
    std::shared_ptr<ConfirmationTalismanModel> confirmationModel() const;

private:
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId okListener_ = 0;
};

}  // namespace zelvo
