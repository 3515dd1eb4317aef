#pragma once

#include <cstdint>
#include <memory>

#include "storage/vo/IVo.h"

namespace zelvo {

class IPlayer;

// The one co-play chain: its partner, its status (-1 closed, 0 waiting, 1 playing, 2 frozen) and
// the points earned in both directions.
class IChain : public virtual IVo {
public:
    ~IChain() override = default;
    // Set the point totals without any announcement; the last written values stay.
    virtual void restoreSpinZelvo(std::int32_t value) = 0;
    virtual void restoreGiftZelvo(std::int32_t value) = 0;
    virtual std::int32_t status() const = 0;
    virtual void status(std::int32_t value) = 0;
    virtual std::shared_ptr<IPlayer> opponent() const = 0;
    virtual void opponent(std::shared_ptr<IPlayer> value) = 0;
    // Writing adds the value to the total; reading gives the total.
    virtual std::int32_t spinZelvo() const = 0;
    virtual void spinZelvo(std::int32_t value) = 0;
    virtual std::int32_t giftZelvo() const = 0;
    virtual void giftZelvo(std::int32_t value) = 0;
    // The value of the latest write of each total.
    virtual std::int32_t lastSpinZelvo() const = 0;
    virtual std::int32_t lastGiftZelvo() const = 0;
};

}  // namespace zelvo
