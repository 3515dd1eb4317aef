#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class Amulet;
class IAmulet;

// The day's board: the all-time view with its own points caption and, beside the rows, the
// good-points banner. While the player holds an unexpired good-points amulet the banner shows it
// with a countdown of its time left (updated every second); otherwise it shows the day's prize
// amulet. The banner is built again after every answer and when the held amulet expires.
class PageDailyView : public PageAllTimeView {
public:
    static constexpr double BANNER_X = 488;
    static constexpr double OWNER_AMULET_Y = 70;
    static constexpr double PRIZE_AMULET_Y = 75;
    static constexpr double COUNTDOWN_Y = 148;

    void init(std::int32_t position, std::int32_t zelvo) override;
    void initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo = 0,
                      ScoreUserPrototipe::CallBack friendCallBack = nullptr) override;

    // Builds the banner anew (owner or prize) in the list's banner slot.
    void rebuildBanner();

    const std::shared_ptr<platform::display::Sprite>& banner() const { return banner_; }
    const std::shared_ptr<Amulet>& bannerAmulet() const { return bannerAmulet_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& countdown() const { return countdown_; }
    bool ownerBanner() const { return owner_; }

    void dispose() override;

protected:
    std::string footerLabel() const override { return "Zelvo for last 24 hr"; }

private:
    void removeBanner();
    void tick();
    void stopFollowing();

    std::shared_ptr<IAmulet> held_;
    platform::core::ListenerId expiredListener_ = 0;
    std::shared_ptr<platform::display::Sprite> banner_;
    std::shared_ptr<Amulet> bannerAmulet_;
    std::shared_ptr<platform::canvas::GpuTextField> countdown_;
    std::shared_ptr<platform::core::Timer> timer_;
    bool owner_ = false;
    double bannerMiddle_ = 0;
};

}  // namespace zelvo
