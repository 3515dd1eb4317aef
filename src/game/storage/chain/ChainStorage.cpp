#include "storage/chain/ChainStorage.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

std::shared_ptr<IChain> ChainStorage::getChainWithOpponent(const std::shared_ptr<IPlayer>& opponent) const {
    if (!chain_) return nullptr;
    const auto partner = chain_->opponent();
    if (!partner) return nullptr;
    if (opponent && opponent->id() != partner->id()) return nullptr;
    return chain_;
}

namespace {
void markBoth(const std::shared_ptr<IPlayer>& opponent, bool inChain) {
    if (opponent) opponent->inChain(inChain);
    if (const auto& me = GameStorage::getInstance().playerStorage()->current()) me->inChain(inChain);
}
}  // namespace

std::shared_ptr<IChain> ChainStorage::startChain(const std::shared_ptr<IPlayer>& opponent) {
    if (chain_ || !opponent) return nullptr;
    auto chain = std::make_shared<ChainVO>(opponent);
    chain_ = chain;
    chainCreated_ = true;
    markBoth(opponent, true);
    dispatchEventWith(CHAIN_CREATE, false, std::shared_ptr<IChain>(chain));
    return chain;
}

void ChainStorage::closeChain() {
    if (!chain_) return;
    const auto chain = chain_;
    if (auto vo = std::dynamic_pointer_cast<ChainVO>(chain)) vo->status(-1);
    chain_.reset();
    chainCreated_ = false;
    markBoth(chain->opponent(), false);
    dispatchEventWith(CHAIN_CLOSE, false, chain);
}

}  // namespace zelvo
