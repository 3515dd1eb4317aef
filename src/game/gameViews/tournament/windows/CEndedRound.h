#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowController.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace zelvo {

class TournamentVO;

// The round-ended window. OK, the corner button and Escape close it with "close" (the game
// screen then leaves the tournament skin). PLAY A NEW ROUND joins the tournament again: the
// button turns off at once and, until the answer or the request's time-out, the window cannot
// be closed. A join shows the round start overlay for the new round, has the screen rebuild its
// tournament views, and takes the window away a second later without "close"; a refusal with
// error 402 opens the locked window with this window's end time and time left; any failure then
// closes the window with "close".
class CEndedRound : public BaseWindowController {
public:
    // The wait between a successful re-join and the window's removal.
    static constexpr int REMOVE_DELAY_MS = 1000;

    CEndedRound() { popupType = SYSTEM_TYPE; }

    void close() override;
    void dispose() override;

    // From the tap on PLAY A NEW ROUND until the answer; and after a join until the removal.
    bool joining() const { return joining_ || joined_; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void setupEvents() override;
    void removeEvents() override;

private:
    void onPlayNewRound();
    void onJoined(const std::shared_ptr<TournamentVO>& record);
    void onJoinError(const platform::json::Json& error);

    bool joining_ = false;
    bool joined_ = false;
    platform::core::TimeoutHandle removal_;
    platform::core::ListenerId playListener_ = 0;
    platform::core::ListenerId joinedListener_ = 0;
    platform::core::ListenerId errorListener_ = 0;
};

}  // namespace zelvo
