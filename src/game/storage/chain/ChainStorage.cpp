/*
 * Runs the one co-play chain through waiting, playing and frozen until it is dropped, with
 * messages to the server and events to listeners on the way. `startChain` creates the chain, while
 * `startWaitRequest` separately arms the answer timer; `resumeChain`, `rejectChain` or the timer's
 * `answerTimeOut` moves it on. Every ending goes through `drop`, which closes the chain and stops
 * both timers before the ending is announced, so listeners find the store already empty.
 */
#include "storage/chain/ChainStorage.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

using Json = platform::json::Json;

namespace {

// The partner first, then the current player.
void markBoth(const std::shared_ptr<IPlayer>& opponent, bool inChain) {
    if (opponent) opponent->inChain(inChain);
    if (const auto& me = GameStorage::getInstance().playerStorage()->current()) me->inChain(inChain);
}

void send(const char* event, Json payload = Json::object()) { ServerRequest().newSocketRequest(event, std::move(payload)); }

}  // namespace

std::shared_ptr<IChain> ChainStorage::startChain(const std::shared_ptr<IPlayer>& opponent) {
    // A call while a chain exists must not replace it: the earlier partner would stay marked as in
    // a chain.
    if (!opponent || chain_) return nullptr;
    chainCreated_ = true;
    auto chain = std::make_shared<ChainVO>();
    chain->status(ChainVO::STATUS_WAITING);
    chain->opponent(opponent);
    markBoth(opponent, true);
    chain_ = chain;
    // Moving the pointer out empties `remembered_`, so the points serve one chain only. They are
    // in place before "chain_create", whose listeners thus see the totals: after `restoreChain(7,
    // 40, 15)` the new chain starts with spin 40 and gift 15.
    if (const auto remembered = std::move(remembered_)) {
        chain->restoreGiftZelvo(remembered->giftZelvo());
        chain->restoreSpinZelvo(remembered->spinZelvo());
    }
    dispatchEventWith(CHAIN_CREATE, false, chain_);
    return chain;
}

void ChainStorage::startWaitRequest(const std::shared_ptr<IPlayer>& opponent) {
    if (!opponent) return;
    // One answer timer: a new request's timer replaces the old one, which so never cancels a
    // later chain.
    answerTimer_.cancel();
    send("chain_request", Json{{"to_user_id", opponent->id()}});
    answerTimer_ = platform::core::TimeoutHandle(WAIT_TIME_MS, [this] { answerTimeOut(); });
}

// Runs when the answer timer fires: the server gets "chain_fail_waiting" in place of
// "close_chain_request", then the request ends as a cancelled one does.
void ChainStorage::answerTimeOut() {
    send("chain_fail_waiting");
    ChainEvent().setAction(ChainEvent::TIMEOUT_REQUEST).exec();
    cancelWaiting();
}

void ChainStorage::cancelChainRequest() {
    // Without a chain there is no partner to name.
    if (chain_) {
        const auto opponent = chain_->opponent();
        send("close_chain_request", Json{{"user_id", opponent ? opponent->id() : 0}});
    }
    cancelWaiting();
}

void ChainStorage::cancelWaiting() {
    chainCreated_ = false;
    answerTimer_.cancel();
    // Without a chain `dropped` is null and the event still goes out, so its listeners must accept
    // a null chain.
    const auto dropped = drop();
    dispatchEventWith(CHAIN_REQUEST_WAIT_FAIL, false, dropped);
}

void ChainStorage::restoreChain(std::int32_t /*player_id*/, std::int32_t zelvo, std::int32_t zelvo_gift) {
    auto points = std::make_shared<ChainVO>();
    points->restoreSpinZelvo(zelvo);
    points->restoreGiftZelvo(zelvo_gift);
    remembered_ = std::move(points);
}

void ChainStorage::freezeChain(const std::shared_ptr<IPlayer>& /*opponent*/) {
    if (!chain_ || chain_->status() != ChainVO::STATUS_PLAYING) return;
    // The local copy keeps the chain alive for the announcements even if a listener closes it
    // during the status change and so clears `chain_`.
    const auto chain = chain_;
    markBoth(chain->opponent(), true);
    // Armed before the status changes, so listeners already read 60 from `freezeTime`. When it
    // fires, `closeChain` runs with `isOpponent` false and therefore sends "close_chain".
    freezeTimer_ = platform::core::TimeoutHandle(FREEZE_TIME_MS, [this] { closeChain(); });
    chain->status(ChainVO::STATUS_FREEZE);
    dispatchEventWith(CHAIN_FREEZE, false, chain);
}

void ChainStorage::resumeChain(const std::shared_ptr<IPlayer>& /*opponent*/) {
    if (!chain_) return;
    const std::int32_t status = chain_->status();
    if (status != ChainVO::STATUS_WAITING && status != ChainVO::STATUS_FREEZE) return;
    const auto chain = chain_;
    // A frozen chain's timer must stop here, or it would close the chain in the middle of play.
    stopTimers();
    markBoth(chain->opponent(), true);
    chain->status(ChainVO::STATUS_PLAYING);
    dispatchEventWith(CHAIN_RESUME, false, chain);
}

void ChainStorage::closeChain(const std::shared_ptr<IPlayer>& /*opponent*/, bool isOpponent) {
    if (!chain_) return;
    chainCreated_ = false;
    if (!isOpponent) send("close_chain");
    const auto dropped = drop();
    dispatchEventWith(CHAIN_CLOSE, false, dropped);
}

void ChainStorage::rejectChain(const std::shared_ptr<IPlayer>& /*opponent*/) {
    if (!chain_) return;
    chainCreated_ = false;
    const auto dropped = drop();
    dispatchEventWith(CHAIN_REJECT, false, dropped);
}

std::shared_ptr<IChain> ChainStorage::drop() {
    auto chain = chain_;
    if (chain) {
        chain->status(ChainVO::STATUS_CLOSED);
        markBoth(chain->opponent(), false);
    }
    // Whatever the status, a dropped chain's timers never act on a later one.
    stopTimers();
    chain_.reset();
    return chain;
}

void ChainStorage::stopTimers() {
    answerTimer_.cancel();
    freezeTimer_.cancel();
}

std::shared_ptr<IChain> ChainStorage::getChainWithOpponent(const std::shared_ptr<IPlayer>& /*opponent*/) const {
    return chain_;
}

bool ChainStorage::isExistsChainWithOpponent(const std::shared_ptr<IPlayer>& /*opponent*/) const {
    return chain_ != nullptr;
}

std::int32_t ChainStorage::waitTime() const {
    // The full length, not the time left: 60000 / 1000 = 60 for as long as the timer is pending.
    return answerTimer_.pending() ? static_cast<std::int32_t>(WAIT_TIME_MS / 1000) : 0;
}

std::int32_t ChainStorage::freezeTime() const {
    return freezeTimer_.pending() ? static_cast<std::int32_t>(FREEZE_TIME_MS / 1000) : 0;
}

}  // namespace zelvo
