#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The tournament-ended window, in its least form until its own screen lands: a big window with its title and a
// close button; its data (position, end_at, zelvo, silver) is kept. It announces "close" when it closes.
class CEndedTournament : public BaseWindowController {
public:
    CEndedTournament() { popupType = SYSTEM_TYPE; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
