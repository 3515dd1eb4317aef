#pragma once

#include <cstdint>
#include <memory>

#include "storage/chain/IChain.h"
#include "storage/vo/Vo.h"

namespace zelvo {

// The one co-play chain: its status (-1 closed, 0 waiting, 1 playing, 2 frozen), its partner and
// the points this player has earned for him.
class ChainVO : public Vo, public virtual IChain {
public:
    explicit ChainVO(std::shared_ptr<IPlayer> opponent) : opponent_(std::move(opponent)) {}

    std::shared_ptr<IPlayer> opponent() const override { return opponent_; }
    std::int32_t spinZelvo() const override { return spinZelvo_; }
    void spinZelvo(std::int32_t value) override { spinZelvo_ += value; }
    std::int32_t status() const { return status_; }
    void status(std::int32_t value) { status_ = value; }

private:
    std::shared_ptr<IPlayer> opponent_;
    std::int32_t spinZelvo_ = 0;
    std::int32_t status_ = 0;
};

}  // namespace zelvo
