#pragma once

#include <cstdint>

#include "gameViews/PopupWindows/base/BaseWindowController.h"
#include "platform/json/Json.h"

namespace zelvo {

// The congratulations window of a top-three final place. Its data: top_3, position,
// tournament_id, zelvo and silver (the winnings), sharing_data (the share post "tournament", or
// null), end_at. Every way of closing it (the corner button, OK, SHARE, Escape) first credits the
// winnings to the player's balances, once; SHARE first shares the win: the Open Graph story
// "win" of the tournament-win object for a social-network player, the share post through the
// device's share sheet for a guest.
class CRoundCongratulations : public BaseWindowController {
public:
    CRoundCongratulations() { popupType = SYSTEM_TYPE; }

    void close() override;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void initModel(const std::any& data) override;
    void setupEvents() override;
    void removeEvents() override;

private:
    void share();
    void credit();

    platform::json::Json data_ = platform::json::Json::object();
    std::int32_t tournamentId_ = 0;
    std::int32_t position_ = 0;
    bool credited_ = false;
    platform::core::ListenerId okListener_ = 0;
    platform::core::ListenerId shareListener_ = 0;
};

}  // namespace zelvo
