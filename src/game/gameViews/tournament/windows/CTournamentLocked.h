#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The window that tells the player a tournament is locked (a join refused with error 402) and
// when its final results come. Opened with {end_at, time_left} of that tournament; OK, the
// corner button and Escape close it with "close".
class CTournamentLocked : public BaseWindowController {
public:
    CTournamentLocked() { popupType = SYSTEM_TYPE; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
};

}  // namespace zelvo
