#pragma once

#include <cstdint>
#include <memory>

#include "storage/chain/IChain.h"
#include "storage/vo/Vo.h"

namespace zelvo {

// The one co-play chain: its status, its partner, the points this player has earned for the
// partner (`spinZelvo`) and those the partner has earned for him (`giftZelvo`).
//
// The status announces "play_chain" or "freeze_chain" (with the chain) when it changes to 1 or
// 2; the partner announces "update_opponent_info" (with the partner) on every write; a point
// write above 0 announces "update_spin_zelvo" or "update_gift_zelvo" with {total, added, last},
// `last` being the value of the write before it. The totals never pass the 32-bit limits.
class ChainVO : public Vo, public virtual IChain {
public:
    static constexpr std::int32_t STATUS_CLOSED = -1;
    static constexpr std::int32_t STATUS_WAITING = 0;
    static constexpr std::int32_t STATUS_PLAYING = 1;
    static constexpr std::int32_t STATUS_FREEZE = 2;

    static constexpr const char* PLAY_CHAIN = "play_chain";
    static constexpr const char* FREEZE_CHAIN = "freeze_chain";
    static constexpr const char* UPDATE_SPIN_ZELVO = "update_spin_zelvo";
    static constexpr const char* UPDATE_GIFT_ZELVO = "update_gift_zelvo";
    static constexpr const char* UPDATE_OPPONENT_INFO = "update_opponent_info";

    ChainVO() = default;

    void restoreSpinZelvo(std::int32_t value) override { spinZelvo_ = value; }
    void restoreGiftZelvo(std::int32_t value) override { giftZelvo_ = value; }
    std::int32_t status() const override { return status_; }
    void status(std::int32_t value) override;
    std::shared_ptr<IPlayer> opponent() const override { return opponent_; }
    void opponent(std::shared_ptr<IPlayer> value) override;
    std::int32_t spinZelvo() const override { return spinZelvo_; }
    void spinZelvo(std::int32_t value) override;
    std::int32_t giftZelvo() const override { return giftZelvo_; }
    void giftZelvo(std::int32_t value) override;
    std::int32_t lastSpinZelvo() const override { return lastSpinZelvo_; }
    std::int32_t lastGiftZelvo() const override { return lastGiftZelvo_; }

private:
    void addPoints(std::int32_t& total, std::int32_t& last, std::int32_t value, const char* event);

    std::int32_t status_ = STATUS_CLOSED;
    std::shared_ptr<IPlayer> opponent_;
    std::int32_t spinZelvo_ = 0;
    std::int32_t giftZelvo_ = 0;
    std::int32_t lastSpinZelvo_ = 0;
    std::int32_t lastGiftZelvo_ = 0;
};

}  // namespace zelvo
