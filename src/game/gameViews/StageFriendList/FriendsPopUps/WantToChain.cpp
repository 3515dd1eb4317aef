#include "gameViews/StageFriendList/FriendsPopUps/WantToChain.h"

#include "Zelvo.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupParts.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "storage/player/IPlayer.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

std::int32_t WantToChain::user_id() const {
    const auto player = valuesPlayer();
    return player ? player->id() : 0;
}

void WantToChain::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    player_ = popupPlayerBlock(*mView, valuesPlayer());
}

void WantToChain::playSound() {
    Zelvo* app = Zelvo::zelvo();
    if (app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::INVITATION_PLAY_CHAIN);
}

void WantToChain::disposeContent() {
    if (player_) player_->dispose();
    player_.reset();
}

}  // namespace zelvo
