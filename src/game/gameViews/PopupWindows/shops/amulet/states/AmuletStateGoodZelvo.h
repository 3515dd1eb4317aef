#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateOwned.h"

namespace platform::core {
class Timer;
}

namespace zelvo {

// The good-points amulet's state: the owned state without the count badge and "Send to friend",
// with a countdown to the amulet's expiry (the player's own good-zelvo amulet when it is this one,
// else an hour). At zero it reads "Expired" and the column leaves the open store.
class AmuletStateGoodZelvo : public AmuletStateOwned {
public:
    static constexpr std::int64_t DEFAULT_LEFT = 3600;
    static constexpr std::int64_t TICK_MS = 1000;
    static constexpr const char* EXPIRED = "Expired";

    void initClass(const std::shared_ptr<StorePackage>& package,
                   const std::shared_ptr<platform::display::Sprite>& highlightLayer);

    std::int64_t timeLeft() const { return left_; }
    bool counting() const;
    const std::shared_ptr<platform::canvas::GpuTextField>& timerText() const { return text_; }

    void dispose() override;

protected:
    void createNumbers() override {}
    void createButtonSrnd() override {}

private:
    void tick();

    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<platform::core::Timer> timer_;
    std::int64_t left_ = DEFAULT_LEFT;
};

}  // namespace zelvo
