#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"

namespace zelvo {

class IChain;
class IPlayer;

// The store of the one co-play chain, for the whole run. It runs the chain's states (waiting for
// the partner's answer, playing, frozen while the partner is away), sends the chain's own live
// messages, keeps the two 60-second timers and announces every transition with the chain as the
// data.
//
// There is never more than one chain, so the optional partner of the operations selects nothing:
// every operation acts on the one chain. Callers that must act only on a chain with a certain
// partner compare its `opponent` themselves. An operation in a state it does not serve changes
// nothing and announces nothing.
class ChainStorage : public platform::core::EventDispatcher {
public:
    static constexpr const char* CHAIN_CREATE = "chain_create";
    static constexpr const char* CHAIN_RESUME = "chain_resume";
    static constexpr const char* CHAIN_FREEZE = "chain_freeze";
    static constexpr const char* CHAIN_CLOSE = "chain_close";
    static constexpr const char* CHAIN_REJECT = "chain_reject";
    static constexpr const char* CHAIN_REQUEST_WAIT_FAIL = "chain_request_wait_fail";

    // How long an invitation waits for its answer, and a frozen chain for its partner.
    static constexpr std::int64_t WAIT_TIME_MS = 60000;
    static constexpr std::int64_t FREEZE_TIME_MS = 60000;

    ChainStorage() = default;
    ChainStorage(const ChainStorage&) = delete;
    ChainStorage& operator=(const ChainStorage&) = delete;

    // A waiting chain with that partner, when a partner is given and no chain exists: both
    // players are marked in a chain, points remembered by `restoreChain` move into it, and
    // "chain_create" follows. None (and no change) otherwise.
    std::shared_ptr<IChain> startChain(const std::shared_ptr<IPlayer>& opponent = nullptr);
    // Sends "chain_request" for that partner and starts the answer timer, which replaces any
    // earlier one. Without a partner nothing is sent and no timer starts.
    void startWaitRequest(const std::shared_ptr<IPlayer>& opponent);
    // Withdraws the request: "close_chain_request" for the chain's partner (nothing is sent
    // without a chain), then the waiting chain is cancelled ("chain_request_wait_fail").
    void cancelChainRequest();
    // Remembers the points for the next chain that is created, replacing any remembered before.
    void restoreChain(std::int32_t player_id, std::int32_t zelvo, std::int32_t zelvo_gift);
    // A playing chain becomes frozen and its freeze timer starts.
    void freezeChain(const std::shared_ptr<IPlayer>& opponent = nullptr);
    // A waiting or frozen chain becomes playing; both timers stop.
    void resumeChain(const std::shared_ptr<IPlayer>& opponent = nullptr);
    // Drops the chain of any status ("chain_close"); sends "close_chain" unless the partner
    // ended it (`isOpponent`).
    void closeChain(const std::shared_ptr<IPlayer>& opponent = nullptr, bool isOpponent = false);
    // Drops the chain after the partner refused ("chain_reject"); sends nothing.
    void rejectChain(const std::shared_ptr<IPlayer>& opponent = nullptr);

    // The chain, or none.
    std::shared_ptr<IChain> getChainWithOpponent(const std::shared_ptr<IPlayer>& opponent = nullptr) const;
    bool isExistsChainWithOpponent(const std::shared_ptr<IPlayer>& opponent = nullptr) const;
    // True from the creation of a chain until it is dropped.
    bool chainCreated() const { return chainCreated_; }
    // The timers' lengths in whole seconds while they run; 0 otherwise.
    std::int32_t waitTime() const;
    std::int32_t freezeTime() const;

private:
    void answerTimeOut();
    void cancelWaiting();
    // Status -1, both players out of the chain, both timers stopped, the chain dropped; the
    // dropped chain (none without one).
    std::shared_ptr<IChain> drop();
    void stopTimers();

    bool chainCreated_ = false;
    std::shared_ptr<IChain> chain_;
    std::shared_ptr<IChain> remembered_;
    platform::core::TimeoutHandle answerTimer_;
    platform::core::TimeoutHandle freezeTimer_;
};

}  // namespace zelvo
