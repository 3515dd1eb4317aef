#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupModel.h"

namespace zelvo {

class IChain;
class IPlayer;

// The chain-ended summary's model: the closed chain, and what the summary reads of it.
class ChainEndModel : public ProtoSimplePopupModel {
public:
    const std::shared_ptr<IChain>& chain() const { return chain_; }
    void chain(std::shared_ptr<IChain> value) { chain_ = std::move(value); }

    // The player himself (the current player of the player store), or none.
    std::shared_ptr<IPlayer> currentUser() const;
    std::shared_ptr<IPlayer> opponent() const;
    // The points the player's spins brought the partner, and the partner's spins brought him.
    std::int32_t currentUserZelvo() const;
    std::int32_t opponentZelvo() const;

private:
    std::shared_ptr<IChain> chain_;
};

}  // namespace zelvo
