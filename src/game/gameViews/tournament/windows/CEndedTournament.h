#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The tournament-ended window, for a final place below the top three: the place and the points,
// nothing credited. Its data: position, end_at, zelvo (and silver, not shown). MORE TOURNAMENTS
// and SEE RESULTS open the tournaments window on its live and its archive tab (an open one is
// left as it is); the corner button and Escape close it with "close".
class CEndedTournament : public BaseWindowController {
public:
    CEndedTournament() { popupType = SYSTEM_TYPE; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void setupEvents() override;
    void removeEvents() override;

private:
    void openTournaments(int tab);

    platform::core::ListenerId moreListener_ = 0;
    platform::core::ListenerId resultsListener_ = 0;
};

}  // namespace zelvo
