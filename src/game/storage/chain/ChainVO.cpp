/*
 * Applies status, partner and point writes to the chain and announces them. Both point totals go
 * through `addPoints`, which adds to the total rather than setting it.
 */
#include "storage/chain/ChainVO.h"

#include <algorithm>
#include <limits>

#include "storage/player/IPlayer.h"

namespace zelvo {

void ChainVO::status(std::int32_t value) {
    // Repeating a status announces nothing; a change to closed or waiting is stored silently.
    if (value == status_) return;
    status_ = value;
    const std::shared_ptr<IChain> chain = self<IChain>();
    if (value == STATUS_PLAYING) dispatchEventWith(PLAY_CHAIN, false, chain);
    if (value == STATUS_FREEZE) dispatchEventWith(FREEZE_CHAIN, false, chain);
}

void ChainVO::opponent(std::shared_ptr<IPlayer> value) {
    opponent_ = std::move(value);
    dispatchEventWith(UPDATE_OPPONENT_INFO, false, opponent_);
}

void ChainVO::spinZelvo(std::int32_t value) { addPoints(spinZelvo_, lastSpinZelvo_, value, UPDATE_SPIN_ZELVO); }

void ChainVO::giftZelvo(std::int32_t value) { addPoints(giftZelvo_, lastGiftZelvo_, value, UPDATE_GIFT_ZELVO); }

void ChainVO::addPoints(std::int32_t& total, std::int32_t& last, std::int32_t value, const char* event) {
    // A server that sends points without end must not wrap the total round to a negative one.
    const std::int64_t sum = static_cast<std::int64_t>(total) + value;
    total = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    const std::int32_t previous = last;
    // Dispatched before `last` is updated: with total 10 and last 3, writing 5 sends total 15,
    // added 5, last 3, and only then makes last 5. A write of 0 or below is still added and
    // remembered, without an event.
    if (value > 0) dispatchEventWith(event, false, Json{{"total", total}, {"added", value}, {"last", previous}});
    last = value;
}

}  // namespace zelvo
