#include "storage/chain/ChainStorage.h"

#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

std::shared_ptr<IChain> ChainStorage::getChainWithOpponent(const std::shared_ptr<IPlayer>& opponent) const {
    if (!chain_) return nullptr;
    const auto partner = chain_->opponent();
    if (!partner) return nullptr;
    if (opponent && opponent->id() != partner->id()) return nullptr;
    return chain_;
}

}  // namespace zelvo
