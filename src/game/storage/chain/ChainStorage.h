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
    // otherwise. Chains are not created here yet, so there is none.
    std::shared_ptr<IChain> getChainWithOpponent(const std::shared_ptr<IPlayer>& opponent = nullptr) const;

private:
    bool chainCreated_ = false;
    std::shared_ptr<IChain> chain_;
};

}  // namespace zelvo
