#pragma once

#include <cstdint>
#include <vector>

#include "storage/vo/IVo.h"

namespace zelvo {

// A player's game counters: free spins and the last spin's wins and reel window.
class IGame : public virtual IVo {
public:
    // Five drums of three symbol ids.
    using ReelWindow = std::vector<std::vector<std::int32_t>>;

    ~IGame() override = default;
    // Announce a friend's big win or bonus-wheel win; nothing is stored.
    virtual void bigWin(std::int32_t amount) = 0;
    virtual void ZelvoReel(std::int32_t amount) = 0;
    virtual std::int32_t free_spins() const = 0;
    virtual void free_spins(std::int32_t value) = 0;
    virtual const ReelWindow& last_vadar() const = 0;
    virtual void last_vadar(ReelWindow value) = 0;
    virtual std::int32_t last_zelvo_win() const = 0;
    virtual void last_zelvo_win(std::int32_t value) = 0;
    virtual std::int32_t last_silver_win() const = 0;
    virtual void last_silver_win(std::int32_t value) = 0;
};

}  // namespace zelvo
