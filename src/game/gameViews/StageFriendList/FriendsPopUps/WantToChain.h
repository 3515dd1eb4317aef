#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace zelvo {

class PlayerController;

// An incoming chain invitation, 215 x 185: the inviter's player block under the close button.
// The layer opens it (`createWantToChainPopub`) with the inviter as its values and counts it
// among the open invitations; it opens with its own sound. Its answer buttons and its own
// time-out are not here yet: the close button is its only way out.
class WantToChain : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 185;

    // The inviter's id; 0 without an inviter.
    std::int32_t user_id() const;

    void createComponents() override;
    void playSound() override;

    const std::shared_ptr<PlayerController>& playerBlock() const { return player_; }

protected:
    void disposeContent() override;

private:
    std::shared_ptr<PlayerController> player_;
};

}  // namespace zelvo
