#pragma once

#include "platform/core/EventDispatcher.h"

namespace zelvo {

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

private:
    bool chainCreated_ = false;
};

}  // namespace zelvo
