/*
 * Shows the wait for an absent partner and gives the countdown an end action that restores the
 * tournament badge createWaiting() has hidden.
 */
#include "gameViews/StageFriendList/Chain/FriendForWaitingInChain.h"

#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

void FriendForWaitingInChain::initClass(const std::shared_ptr<IPlayer>& player) {
    ChainBlock::initClass(player);
    createWaiting(GameStorage::getInstance().chainStorage()->freezeTime());
    if (!timer_) return;
    // Held weakly because the block owns the timer and the timer owns this callback; a strong
    // pointer would close the cycle and keep the block alive.
    std::weak_ptr<PlayerController> weak = weak_from_this();
    timer_->endTime([weak] {
        const auto self = weak.lock();
        if (!self) return;
        const auto& badge = self->tournamentBadge();
        const auto& partner = self->friend_();
        // Back as the row itself shows it: a place above 0.
        if (badge && partner) badge->visible(partner->tournamentPlace() > 0);
    });
}

void FriendForWaitingInChain::backClick(platform::display::TouchEvent& /*event*/) { createInChainPopup(); }

void FriendForWaitingInChain::createInChainPopup() { openBlockPopup(fFriendsPopup::IN_CHAIN); }

}  // namespace zelvo
