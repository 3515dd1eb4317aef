#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The tournament congratulations, in its least form until its own screen lands: a big window with its title and a
// close button; its data (top_3, position, tournament_id, zelvo, silver, sharing_data) is kept and nothing is credited. It announces "close" when it closes.
class CRoundCongratulations : public BaseWindowController {
public:
    CRoundCongratulations() { popupType = SYSTEM_TYPE; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
