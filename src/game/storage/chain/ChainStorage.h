#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class IChain;
class IPlayer;

// The store of the one co-play chain. It announces every transition of the chain under these
// names; while no chain has been created, `chainCreated` is false.
class ChainStorage : public platform::core::EventDispatcher {
public:
    static constexpr const char* CHAIN_CREATE = "chain_create";
    static constexpr const char* CHAIN_RESUME = "chain_resume";
    static constexpr const char* CHAIN_FREEZE = "chain_freeze";
    static constexpr const char* CHAIN_CLOSE = "chain_close";
    static constexpr const char* CHAIN_REJECT = "chain_reject";
    static constexpr const char* CHAIN_REQUEST_WAIT_FAIL = "chain_request_wait_fail";

    ChainStorage() = default;

    bool chainCreated() const { return chainCreated_; }

    // The chain, when one exists and has a partner (that partner, when one is given); none
    // otherwise.
    std::shared_ptr<IChain> getChainWithOpponent(const std::shared_ptr<IPlayer>& opponent = nullptr) const;

    // Starts a waiting chain with the opponent when none exists: both players are marked as in a
    // chain and "chain_create" follows. Returns the chain, or none when one already exists.
    // (The requests, timers and other transitions come with the co-play screens.)
    std::shared_ptr<IChain> startChain(const std::shared_ptr<IPlayer>& opponent);
    // Ends the chain when one exists: both players are marked out of it and "chain_close" follows.
    void closeChain();

private:
    bool chainCreated_ = false;
    std::shared_ptr<IChain> chain_;
};

}  // namespace zelvo
