#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowController.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace zelvo {

class TournamentVO;

// The tournaments window, opened with {selected: 0} (the live tab) or {selected: 1} (the archive).
// A join from one of its live items shows the round start overlay for the new tournament and takes
// the window away a second later; a refusal with error 402 opens the locked window over it, with
// the end and time left of the tournament refused. While a join is awaited the window cannot be
// closed (its close button and Escape do nothing): the answer or the request's time-out ends the
// wait, so that a join the server took is always followed by its round on screen.
class CTournamentWindow : public BaseWindowController {
public:
    // The wait between a successful join and the window's removal.
    static constexpr int REMOVE_DELAY_MS = 1000;

    CTournamentWindow() { popupType = SYSTEM_TYPE; }

    void close() override;
    void dispose() override;

    // From a join's request until its answer.
    bool joining() const;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void setupEvents() override;
    void removeEvents() override;

private:
    void onJoined(const std::shared_ptr<TournamentVO>& record);
    void onJoinError(const platform::json::Json& error);

    platform::core::TimeoutHandle removal_;
    platform::core::ListenerId joinedListener_ = 0;
    platform::core::ListenerId errorListener_ = 0;
    bool joined_ = false;
};

}  // namespace zelvo
