#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class BalancingChakra;

// The column of chakra icons of the balancing ceremony, one for every chakra definition in id
// order, the first lowest. `playChakras` plays "balance_bonus" and ticks every 100 ms: the chakra
// at the next index flashes at the first tick at or after its time in CHAKRA_TIMING (one a tick
// at most), and at LAST_AKCENT the player's opened chakras stand lit and the end callback runs.
class BalancingChakras : public platform::display::Sprite {
public:
    static constexpr std::array<std::int64_t, 8> CHAKRA_TIMING{150, 500, 820, 1100, 1350, 1570, 1800, 2200};
    static constexpr std::int64_t LAST_AKCENT = 2900;
    static constexpr std::int64_t TICK_MS = 100;
    static constexpr double COLUMN_X = 448;
    static constexpr double LOWEST_Y = 460;
    static constexpr double STEP_Y = 40;

    ~BalancingChakras() override;

    void initClass();
    void playChakras();
    void showAll(std::function<void()> callback) { showAll_ = std::move(callback); }

    const std::vector<std::shared_ptr<BalancingChakra>>& chakras() const { return chakras_; }
    bool playing() const { return timer_ != nullptr; }

    void dispose() override;

private:
    void tick();
    void end();
    void stopTimer();

    std::function<void()> showAll_;
    std::shared_ptr<platform::core::Timer> timer_;
    std::size_t index_ = 0;
    std::vector<std::shared_ptr<BalancingChakra>> chakras_;
};

}  // namespace zelvo
