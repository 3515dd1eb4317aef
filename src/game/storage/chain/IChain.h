#pragma once

#include <cstdint>
#include <memory>

#include "storage/vo/IVo.h"

namespace zelvo {

class IPlayer;

// The one co-play chain. Here: its partner and the points this player has earned for him.
class IChain : public virtual IVo {
public:
    ~IChain() override = default;
    virtual std::shared_ptr<IPlayer> opponent() const = 0;
    // Writing adds the value to the total; reading gives the total.
    virtual std::int32_t spinZelvo() const = 0;
    virtual void spinZelvo(std::int32_t value) = 0;
};

}  // namespace zelvo
