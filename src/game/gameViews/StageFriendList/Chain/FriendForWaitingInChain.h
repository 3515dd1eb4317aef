#pragma once

#include "gameViews/StageFriendList/Chain/ChainBlock.h"

namespace zelvo {

// The chain row's partner-away block: the partner, an hourglass and the countdown of the store's
// freeze time; at its end the tournament badge returns. A tap opens the in-chain popup.
class FriendForWaitingInChain : public ChainBlock {
public:
    void initClass(const std::shared_ptr<IPlayer>& player) override;
    void backClick(platform::display::TouchEvent& event) override;
    void createInChainPopup() override;
};

}  // namespace zelvo
