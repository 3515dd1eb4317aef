#pragma once

#include "gameViews/StageFriendList/Chain/ChainBlock.h"

namespace zelvo {

// The chain row's waiting block: the invited player, an hourglass and the countdown of the
// store's answer time. A tap opens the waiting popup.
class FriendForWaiting : public ChainBlock {
public:
    void initClass(const std::shared_ptr<IPlayer>& player) override;
    void backClick(platform::display::TouchEvent& event) override;
    void createWaitePopup();
};

}  // namespace zelvo
