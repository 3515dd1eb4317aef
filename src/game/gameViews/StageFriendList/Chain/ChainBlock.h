#pragma once

#include <memory>
#include <string>

#include "gameViews/StageFriendList/components/player/PlayerController.h"

namespace zelvo {

class NumberTimer;
class ProtoSimplePopupController;
class SandWatchMovie;

// What the three blocks of the chain row share: a player row of the chain's partner that opens a
// friend popup, silently, at its own anchor moved by (-35, -7), after the press sound, and the
// hourglass with its countdown of the two waiting blocks. A tap on a block leaves the tutorial's
// chain step alone.
class ChainBlock : public PlayerController {
public:
    static constexpr double POPUP_DX = -35;
    static constexpr double POPUP_DY = -7;
    static constexpr double SAND_WIDTH = 18;
    static constexpr double SAND_HEIGHT = 28;
    static constexpr double TIMER_FONT_SIZE = 10;

    const std::shared_ptr<SandWatchMovie>& sandWatch() const { return sand_; }
    const std::shared_ptr<NumberTimer>& countdown() const { return timer_; }

    void dispose() override;

protected:
    // The press sound, then the popup `id` at the block's anchor moved by (-35, -7), silenced.
    std::shared_ptr<ProtoSimplePopupController> openBlockPopup(const std::string& id);
    // The hourglass left of the picture and, under it, the countdown from `seconds`; the
    // tournament badge hidden.
    void createWaiting(int seconds);
    void hideBadge();

    std::shared_ptr<SandWatchMovie> sand_;
    std::shared_ptr<NumberTimer> timer_;
};

}  // namespace zelvo
